#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/world_drawable.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// Records what the controls bound to it receive, with the selection at that moment.
class Probe : public Component {
 public:
  std::vector<std::string> taps;
  std::vector<float> values;
  static void Describe(FieldSet& f) { f.op("Tap", &Probe::Tap).op("Value", &Probe::Value); }
  void Tap(const std::string& name) {
    const GameObject* sel = engine().services().events().currentSelected();
    taps.push_back(name + "@" + (sel ? sel->name() : "-"));
  }
  void Value(float v) { values.push_back(v); }
};

class Blob : public Component, public WorldDrawable {
 public:
  int order = 0;
  static void Describe(FieldSet& f) { f.field("order", &Blob::order); }
  Shape worldShape() const override {
    Shape s;
    s.sortingOrder = order;
    return s;
  }
};

// The canvas: two overlapping buttons, a covered one, a switched-off one, a turned
// and stretched one, a masked scroll view over a button, its scrollbar, a slider.
constexpr const char* kControls = R"({"objects": [
  {"name": "Log", "components": [{"type": "Probe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Back", "rect": {"pos": [0, 600], "size": [300, 200]},
     "components": [{"type": "Image"}, {"type": "Button",
       "onClick": [{"target": "Log", "component": "Probe", "call": "Tap", "arg": "Back"}]}]},
    {"name": "Front", "rect": {"pos": [150, 600], "size": [300, 200]},
     "components": [{"type": "Image"}, {"type": "Button",
       "onClick": [{"target": "Log", "component": "Probe", "call": "Tap", "arg": "Front"}]}]},
    {"name": "Covered", "rect": {"pos": [-300, 300], "size": [200, 200]},
     "components": [{"type": "Image"}, {"type": "Button",
       "onClick": [{"target": "Log", "component": "Probe", "call": "Tap", "arg": "Covered"}]}]},
    {"name": "Cover", "rect": {"pos": [-300, 300], "size": [240, 240]},
     "components": [{"type": "Image"}]},
    {"name": "Off", "rect": {"pos": [300, 300], "size": [200, 200]},
     "components": [{"type": "Image"}, {"type": "Button", "interactable": false,
       "onClick": [{"target": "Log", "component": "Probe", "call": "Tap", "arg": "Off"}]}]},
    {"name": "Turned", "rotation": 45, "scale": [2, 0.5], "rect": {"size": [200, 200]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Below", "rect": {"pos": [0, -950], "size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button",
       "onClick": [{"target": "Log", "component": "Probe", "call": "Tap", "arg": "Below"}]}]},
    {"name": "Scroll", "rect": {"pos": [0, -450], "size": [600, 400]},
     "components": [{"type": "Image", "maskChildren": true},
       {"type": "ScrollRect", "content": "Canvas/Scroll/Content", "horizontal": false,
        "verticalScrollbar": "Canvas/Bar"}],
     "children": [
       {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                    "size": [0, 1200]},
        "components": [{"type": "Image", "color": "clear"}],
        "children": [
          {"name": "Item0", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                     "pos": [0, -100], "size": [400, 150]},
           "components": [{"type": "Image"}, {"type": "Button",
             "onClick": [{"target": "Log", "component": "Probe", "call": "Tap", "arg": "Item0"}]}]},
          {"name": "Item5", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                     "pos": [0, -700], "size": [400, 150]},
           "components": [{"type": "Image"}, {"type": "Button",
             "onClick": [{"target": "Log", "component": "Probe", "call": "Tap", "arg": "Item5"}]}]}
        ]}
     ]},
    {"name": "Bar", "rect": {"pos": [330, -450], "size": [40, 400]},
     "components": [{"type": "Image"}, {"type": "Scrollbar", "direction": "BottomToTop",
                                        "handleRect": "Canvas/Bar/Handle"}],
     "children": [{"name": "Handle", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.2],
                                              "size": [0, 0]},
                   "components": [{"type": "Image"}]}]},
    {"name": "Slider", "rect": {"pos": [0, 850], "size": [600, 60]},
     "components": [{"type": "Image"}, {"type": "Slider", "maxValue": 10,
       "fillRect": "Canvas/Slider/FillArea/Fill", "handleRect": "Canvas/Slider/HandleArea/Handle",
       "onValueChanged": [{"target": "Log", "component": "Probe", "call": "Value"}]}],
     "children": [
       {"name": "FillArea", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1],
                                               "size": [0, 0]},
                      "components": [{"type": "Image"}]}]},
       {"name": "HandleArea", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "children": [{"name": "Handle", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1],
                                                 "size": [40, 0]},
                      "components": [{"type": "Image"}]}]}
     ]}
  ]}
]})";

// World objects and canvases interleaved in the file, to check the order of drawing.
constexpr const char* kLayers = R"({"objects": [
  {"name": "WorldA", "components": [{"type": "Blob", "order": 1}]},
  {"name": "High", "components": [{"type": "Canvas", "sortingOrder": 2}],
   "children": [{"name": "H1", "components": [{"type": "Image"}]}]},
  {"name": "WorldB", "components": [{"type": "Blob"}],
   "children": [{"name": "WorldC", "components": [{"type": "Blob"}]},
                {"name": "WorldOff", "active": false, "components": [{"type": "Blob"}]}]},
  {"name": "Low", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [
    {"name": "L1", "components": [{"type": "Image"}],
     "children": [{"name": "L1a", "components": [{"type": "Text"}]}]},
    {"name": "L2", "components": [{"type": "Image"}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Image"}]},
    {"name": "Disabled", "components": [{"type": "Image", "enabled": false}]},
    {"name": "M1", "rect": {"size": [400, 400]},
     "components": [{"type": "Image", "maskChildren": true}], "children": [
       {"name": "M2", "rect": {"pos": [150, 0], "size": [200, 200]},
        "components": [{"type": "Image", "maskChildren": true}],
        "children": [{"name": "M3", "rect": {"size": [50, 50]}, "components": [{"type": "Image"}]}]}
     ]},
    {"name": "Over", "rect": {"pos": [300, 0], "size": [100, 100]},
     "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 3}],
     "children": [{"name": "O1", "components": [{"type": "Image"}]}]},
    {"name": "Plain", "components": [{"type": "Canvas", "sortingOrder": 5}],
     "children": [{"name": "P1", "components": [{"type": "Image"}]}]}
  ]}
]})";

struct UiFixture : ::testing::Test {
  test::TempDir dir;
  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
  static constexpr double kFrame = 1.0 / 60;

  UiFixture() {
    RegisterEngineComponents(registry);
    registry.Register<Probe>("Probe");
    registry.Register<Blob>("Blob");
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/build.json") << R"(["Controls", "Layers"])";
    std::ofstream(dir / "scenes/Controls.json") << kControls;
    std::ofstream(dir / "scenes/Layers.json") << kLayers;
  }

  void Boot(const std::string& scene = "Controls") {
    engine = std::make_unique<Engine>(EngineConfig{dir.path(), dir.path(), true, 1}, registry);
    engine->Boot();
    if (scene != "Controls") engine->LoadScene(scene);
    engine->Step(kFrame);
  }

  Input& input() { return engine->services().input(); }
  EventSystem& events() { return engine->services().events(); }
  Probe& log() { return *engine->Find("Log")->GetComponent<Probe>(); }
  template <class T>
  T& Get(const char* path) {
    return *engine->Find(path)->GetComponent<T>();
  }
  GameObject* Obj(const char* path) { return engine->Find(path); }

  void Down(Vec2 c) {
    input().PointerDown(Input::CanvasToScreen(c));
    engine->Step(kFrame);
  }
  void Up(Vec2 c) {
    input().PointerUp(Input::CanvasToScreen(c));
    engine->Step(kFrame);
  }
  void Tap(Vec2 c) {
    Down(c);
    Up(c);
  }
  // Down at `from`, then ten moves, one a frame, to `from + by`, then up there.
  void Drag(Vec2 from, Vec2 by) {
    Down(from);
    for (int i = 1; i <= 10; ++i) {
      input().PointerMove(Input::CanvasToScreen(from + by * (i / 10.0f)));
      engine->Step(kFrame);
    }
    Up(from + by);
  }
  std::string HitName(Vec2 c) {
    const GameObject* g = events().HitTest(c);
    return g ? g->name() : "-";
  }
};

TEST_F(UiFixture, TapsReachOnlyTheTopmostInteractableControlAndSelectIt) {
  struct Case {
    Vec2 at;
    const char* hit;       // the handler HitTest names
    const char* click;     // the click the probe logs, with the selection at that time
    const char* selected;  // the selection after the tap
  } cases[] = {
      {{75, 600}, "Front", "Front@Front", "Front"},  // where the two overlap
      {{-100, 600}, "Back", "Back@Back", "Back"},    // the part left uncovered
      {{-300, 300}, "-", nullptr, "-"},              // under an image that takes taps
      {{300, 300}, "Off", nullptr, "-"},             // not interactable
      {{0, -350}, "Item0", "Item0@Item0", "Item0"},  // inside the scroll view
      {{0, -950}, "Below", "Below@Below", "Below"},  // Item5 is there, masked away
      {{500, -200}, "-", nullptr, "-"},              // bare canvas clears the selection
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hit);
    log().taps.clear();
    EXPECT_EQ(HitName(c.at), c.hit);
    Tap(c.at);
    EXPECT_EQ(log().taps, c.click ? std::vector<std::string>{c.click} : std::vector<std::string>{});
    const GameObject* sel = events().currentSelected();
    EXPECT_EQ(sel ? sel->name() : "-", c.selected);
  }
}

TEST_F(UiFixture, HitTestingFollowsRotationAndScale) {
  // "Turned" is 200 × 200, stretched to 400 × 100 and turned 45° about the origin.
  struct Case {
    Vec2 at;
    bool hit;
  } cases[] = {
      {{0, 0}, true},       {{127, 127}, true},    // along its long side
      {{-127, -127}, true}, {{-30, 30}, true},     // across its short side
      {{150, 0}, false},    {{127, -127}, false},  // inside the unturned box, outside it
      {{-60, 60}, false},
  };
  Boot();
  for (const Case& c : cases)
    EXPECT_EQ(HitName(c.at) == "Turned", c.hit) << c.at.x << ", " << c.at.y;
}

TEST_F(UiFixture, DraggingTheScrollViewMovesItsContentWithinBoundsAndCancelsTheClick) {
  // The view is 400 tall over 1200 of content: 800 to scroll, top at 0.
  struct Case {
    Vec2 from;
    float dy;
    float contentY;
    bool clicked;
  } cases[] = {
      {{0, -350}, 6, 0, true},        // under the threshold: still a tap on Item0
      {{0, -350}, 200, 200, false},   // from Item0: the scroll view takes it
      {{0, -450}, -500, 0, false},    // past the top
      {{0, -450}, 1000, 800, false},  // past the bottom
      {{0, -450}, -300, 500, false},
  };
  Boot();
  auto& scroll = Get<ScrollRect>("Canvas/Scroll");
  GameObject* content = Obj("Canvas/Scroll/Content");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dy);
    log().taps.clear();
    Drag(c.from, {0, c.dy});
    EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-3);
    EXPECT_EQ(log().taps.size(), c.clicked ? 1u : 0u);
    const float n = 1 - c.contentY / 800;
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), n, 1e-4);
    EXPECT_NEAR(Get<Scrollbar>("Canvas/Bar").value, n, 1e-4);
  }
  EXPECT_EQ(content->anchoredPosition().x, 0);  // horizontal scrolling is off
}

TEST_F(UiFixture, TheScrollbarAndTheScrollViewFollowEachOther) {
  Boot();
  auto& scroll = Get<ScrollRect>("Canvas/Scroll");
  auto& bar = Get<Scrollbar>("Canvas/Bar");
  GameObject* content = Obj("Canvas/Scroll/Content");
  EXPECT_NEAR(bar.size, 400.0f / 1200.0f, 1e-4);

  bar.SetValue(0.25f);
  EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
  scroll.SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(bar.value, 0.5f, 1e-4);

  // Held by its handle (the middle third of the bar), dragged 100 down: the handle's
  // centre moves a quarter of the track, which is 3/8 of its travel.
  Drag({330, -420}, {0, -100});
  EXPECT_NEAR(bar.value, 0.125f, 1e-3);
  EXPECT_NEAR(content->anchoredPosition().y, 700, 0.5);
}

TEST_F(UiFixture, AScrollbarWithStepsStopsOnlyOnThem) {
  Boot();
  auto& bar = Get<Scrollbar>("Canvas/Bar");
  bar.numberOfSteps = 3;
  // Halves land exactly, so that a puzzle may compare them with ==.
  const std::vector<std::pair<float, float>> cases = {
      {0.2f, 0}, {0.26f, 0.5f}, {0.5f, 0.5f}, {0.74f, 0.5f}, {0.8f, 1}, {1.4f, 1}, {-1, 0}};
  for (const auto& [set, read] : cases) {
    SCOPED_TRACE(set);
    bar.SetValue(set);
    EXPECT_EQ(bar.value, read);
  }
  // A drag is stepped too: from the bottom, a press in the middle of the track.
  Drag({330, -450}, {0, 30});
  EXPECT_EQ(bar.value, 0.5f);
}

TEST_F(UiFixture, SliderPressAndDragSendTheValueToTheBoundOperation) {
  Boot();
  auto& slider = Get<Slider>("Canvas/Slider");
  // The track runs from x = -300 (0) to 300 (10); the press jumps, the drag follows.
  Drag({-150, 850}, {300, 0});
  ASSERT_FALSE(log().values.empty());
  EXPECT_FLOAT_EQ(log().values.front(), 2.5f);
  EXPECT_FLOAT_EQ(log().values.back(), 7.5f);
  EXPECT_TRUE(std::is_sorted(log().values.begin(), log().values.end()));
  EXPECT_FLOAT_EQ(Obj("Canvas/Slider/FillArea/Fill")->rectData()->anchorMax.x, 0.75f);
  EXPECT_FLOAT_EQ(Obj("Canvas/Slider/HandleArea/Handle")->rectData()->anchorMin.x, 0.75f);

  // Taken by the handle (now at x = 150) off its centre, it does not jump to the
  // finger and then moves with the drag.
  log().values.clear();
  Down({165, 850});
  EXPECT_TRUE(log().values.empty());
  Up({165, 850});
  Drag({165, 850}, {30, 0});
  EXPECT_NEAR(slider.value, 8.0f, 1e-4);

  struct Case {
    bool whole;
    float x;
    float value;
  } cases[] = {{true, -36, 4}, {true, -150, 3}, {false, -36, 4.4f}};
  for (const Case& c : cases) {
    slider.wholeNumbers = c.whole;
    Tap({c.x, 850});
    EXPECT_NEAR(slider.value, c.value, 1e-4) << c.x;
  }
  log().values.clear();
  slider.SetValueWithoutNotify(1);
  EXPECT_TRUE(log().values.empty());
  EXPECT_FLOAT_EQ(slider.value, 1);
}

TEST_F(UiFixture, ButtonLooksTintWithoutLosingTheGraphicsOwnColour) {
  Boot();
  auto& button = Get<Button>("Canvas/Back");
  auto& image = Get<Image>("Canvas/Back");
  int heard = 0;
  button.listeners.push_back([&] { heard = static_cast<int>(log().taps.size()); });

  Down({-100, 600});
  EXPECT_EQ(image.tint, button.pressedColor);
  image.color = Color::Red();  // a script recolours it mid-press
  Up({-100, 600});
  EXPECT_EQ(image.tint, button.normalColor);
  EXPECT_EQ(image.color, Color::Red());
  EXPECT_EQ(heard, 1);  // code listeners run after the bound calls

  button.interactable = false;
  engine->Step(kFrame);
  EXPECT_EQ(image.tint, button.disabledColor);
  const auto items = CollectDrawList(*engine);
  const auto it = std::find_if(items.begin(), items.end(),
                               [&](const DrawItem& d) { return d.graphic == &image; });
  ASSERT_NE(it, items.end());
  EXPECT_FLOAT_EQ(it->color.a, button.disabledColor.a);
}

TEST_F(UiFixture, AControlDestroyedUnderTheFingerGetsNothingMore) {
  Boot();
  Down({75, 600});
  engine->Destroy(Obj("Canvas/Front"));
  engine->Step(kFrame);
  Up({75, 600});
  EXPECT_TRUE(log().taps.empty());
  EXPECT_EQ(events().currentSelected(), nullptr);
}

TEST_F(UiFixture, DrawListPutsTheWorldFirstThenCanvasesBySortingOrderThenChildOrder) {
  Boot("Layers");
  std::vector<std::string> names;
  const auto items = CollectDrawList(*engine);
  for (const DrawItem& d : items) names.push_back(d.object->name());
  // A canvas inside another draws in its place unless it overrides the sorting.
  EXPECT_EQ(names, (std::vector<std::string>{"WorldB", "WorldC", "WorldA", "L1", "L1a", "L2", "M1",
                                             "M2", "M3", "P1", "H1", "O1"}));
  // The overriding canvas keeps the place its parent gives it.
  EXPECT_EQ(items.back().matrix.Apply({0, 0}), (Vec2{300, 0}));

  // World units land on the canvas at 192 per unit.
  Obj("WorldA")->SetPosition({1, -2, 0});
  const auto moved = CollectDrawList(*engine);
  const Vec2 at = moved[2].matrix.Apply({0.5f, 0.5f});
  EXPECT_NEAR(at.x, 288, 1e-3);
  EXPECT_NEAR(at.y, -288, 1e-3);

  // Nested masks intersect: M1 spans ±200, M2 spans 50..250 × ±100.
  const DrawItem& m3 = items[8];
  ASSERT_TRUE(m3.clip.has_value());
  EXPECT_EQ(m3.clip->min, (Vec2{50, -100}));
  EXPECT_EQ(m3.clip->max, (Vec2{200, 100}));
  EXPECT_FALSE(items[6].clip.has_value());  // a mask does not clip itself
}

}  // namespace
}  // namespace zv
