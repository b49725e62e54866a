#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/core/templates.hpp"
#include "engine/engine_components.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_runner.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_space.hpp"
#include "engine/ui/event_system.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// What a door's button sets going: a wait, a squash of the leaf and the
// animator's swing, all `seconds` long. It notes the frame each one ends on.
class Latch : public Component {
 public:
  Ref<GameObject> leaf;
  float seconds = 0.5f;
  int clicks = 0;
  long tappedAt = -1, waitedAt = -1, squashedAt = -1;

  static void Describe(FieldSet& f) {
    f.field("leaf", &Latch::leaf).field("seconds", &Latch::seconds).op("Open", &Latch::Open);
  }

  void Open() {
    ++clicks;
    tappedAt = Frame();
    StartCoroutine(Wait());
    ScaleXTo(engine().services().tweens(), *leaf, kSquashed, seconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] { squashedAt = Frame(); });
    GetComponent<Animator>()->SetTrigger("open");
  }

  static constexpr float kSquashed = 0.25f;

 private:
  long Frame() const { return engine().clock().frameCount(); }
  Routine Wait() {
    co_await WaitForSeconds{seconds};
    waitedAt = Frame();
  }
};

// Shut until triggered, then a half-second swing of the leaf, then open for good.
constexpr const char* kLatchController = R"({
  "parameters": {"open": "trigger"},
  "clips": {
    "Swing": {"length": 0.5, "tracks": [
      {"path": "Leaf", "property": "rotation", "keys": [[0, 0], [0.5, -90]]}]},
    "Rest": {"length": 1, "loop": true, "tracks": [
      {"path": "Leaf", "property": "rotation", "keys": [[0, -90]]}]}
  },
  "states": {"Shut": {}, "Swinging": {"clip": "Swing"}, "Open": {"clip": "Rest"}},
  "defaultState": "Shut",
  "transitions": [
    {"from": "Shut", "to": "Swinging", "conditions": [{"param": "open"}]},
    {"from": "Swinging", "to": "Open", "afterEnd": true}
  ]
})";

// A door panel whose button, in the panel's lower right corner, opens the
// panel's own latch; its paths start at the template's root.
constexpr const char* kDoorTemplate = R"({
  "name": "Door", "rect": {"size": [500, 400]}, "scale": 0.8,
  "components": [{"type": "Latch", "leaf": "Leaf"}, {"type": "Animator", "controller": "latch"}],
  "children": [
    {"name": "Leaf", "rect": {"size": [200, 300]}, "components": [{"type": "Image"}]},
    {"name": "Go", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                            "pos": [-20, 20], "size": [160, 80]},
     "components": [{"type": "Image"}, {"type": "Button",
       "onClick": [{"target": ".", "component": "Latch", "call": "Open"}]}]}
  ]
})";

// One door laid out in the scene, one placed from the template, off the
// canvas centre so that a tap has to find where the buttons really are.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Frame", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                               "pos": [60, -200], "size": [700, 600]},
     "rotation": 10, "scale": [1.2, 0.9],
     "children": [
       {"name": "Door", "rect": {"pos": [50, -40], "size": [500, 400]},
        "components": [{"type": "Latch", "leaf": "Canvas/Frame/Door/Leaf"},
                       {"type": "Animator", "controller": "latch"}],
        "children": [
          {"name": "Leaf", "rect": {"size": [200, 300]}, "components": [{"type": "Image"}]},
          {"name": "Go", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                  "pos": [-20, 20], "size": [160, 80]},
           "components": [{"type": "Image"}, {"type": "Button",
             "onClick": [{"target": "Canvas/Frame/Door", "component": "Latch",
                          "call": "Open"}]}]}
        ]}
     ]},
    {"name": "Placed", "template": "door", "rect": {"pos": [0, -500], "size": [500, 400]}}
  ]}
]})";

struct SceneBehaviour : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60;
  test::TempDir dir;
  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;

  SceneBehaviour() {
    RegisterEngineComponents(registry);
    registry.Register<Latch>("Latch");
    for (const char* sub : {"scenes", "templates", "animations"})
      std::filesystem::create_directories(dir / sub);
    Write("scenes/build.json", R"(["Doors"])");
    Write("scenes/Doors.json", kScene);
    Write("templates/door.json", kDoorTemplate);
    Write("animations/latch.json", kLatchController);
    engine = std::make_unique<Engine>(EngineConfig{dir.path(), dir.path(), true, 1}, registry);
    engine->Boot();
    engine->Step(kFrame);
  }

  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  // A finger on the middle of the control: down, a small wobble, up, one frame each.
  // Returns the frame the finger lifted on.
  long TapCentreOf(const GameObject& control) {
    Vec2 min, size;
    control.LocalRect(min, size);
    const Vec2 centre = CanvasMatrix(control).Apply(min + size * 0.5f);
    EXPECT_EQ(engine->services().events().HitTest(centre), &control) << control.Path();
    Input& input = engine->services().input();
    input.PointerDown(Input::CanvasToScreen(centre));
    engine->Step(kFrame);
    input.PointerMove(Input::CanvasToScreen(centre + Vec2{3, -2}));
    engine->Step(kFrame);
    input.PointerUp(Input::CanvasToScreen(centre + Vec2{3, -2}));
    engine->Step(kFrame);
    return engine->clock().frameCount();
  }
};

TEST_F(SceneBehaviour, ATapStartsAWaitATweenAndAnAnimatorStateThatEachEndOnTheirFrame) {
  GameObject* door = engine->Find("Canvas/Frame/Door");
  GameObject* leaf = door->Find("Leaf");
  auto& latch = *door->GetComponent<Latch>();
  auto& animator = *door->GetComponent<Animator>();
  EXPECT_EQ(animator.currentStateName(), "Shut");

  const long tap = TapCentreOf(*door->Find("Go"));
  ASSERT_EQ(latch.clicks, 1);
  EXPECT_EQ(latch.tappedAt, tap);  // the click lands in the frame the finger lifts
  // The trigger is spent in the tap's frame; the swing starts from its first pose.
  EXPECT_EQ(animator.currentStateName(), "Swinging");
  EXPECT_EQ(animator.currentClipName(), "Swing");
  EXPECT_EQ(leaf->localRotation(), 0);

  // Half a second is 30 frames of a sixtieth. The tween plays in the tap's own
  // frame already, so its 30th update is one frame before the wait is over.
  const long end = tap + 30;
  for (long frame = tap + 1; frame < end; ++frame) {
    engine->Step(kFrame);
    SCOPED_TRACE("frame " + std::to_string(frame - tap) + " after the tap");
    EXPECT_EQ(latch.waitedAt, -1);
    EXPECT_EQ(animator.currentStateName(), "Swinging");
    if (frame < end - 1) {
      EXPECT_EQ(latch.squashedAt, -1);
      EXPECT_GT(leaf->localScale().x, Latch::kSquashed);
    }
  }
  EXPECT_EQ(latch.squashedAt, end - 1);
  EXPECT_EQ(leaf->localScale().x, Latch::kSquashed);  // exactly the end value
  EXPECT_GT(animator.normalizedTime(), 0.9f);
  EXPECT_LT(animator.normalizedTime(), 1.0f);

  engine->Step(kFrame);
  EXPECT_EQ(latch.waitedAt, end);
  EXPECT_EQ(animator.currentStateName(), "Open");
  EXPECT_EQ(animator.currentClipName(), "Rest");
  EXPECT_EQ(leaf->localRotation(), 270);  // the swing's last pose, held by the rest

  for (int i = 0; i < 60; ++i) engine->Step(kFrame);
  EXPECT_EQ(animator.currentStateName(), "Open");  // the trigger was spent: no second swing
  EXPECT_EQ(leaf->localScale().x, Latch::kSquashed);
  EXPECT_EQ(latch.clicks, 1);
}

TEST_F(SceneBehaviour, ACopyOfATemplateIsWiredToItselfAndTheOriginalNeverWakes) {
  const GameObject& original = engine->templates().Get("door");
  GameObject* placed = engine->Find("Canvas/Placed");
  GameObject* copy = engine->Instantiate(original, engine->Find("Canvas"));
  copy->SetAnchoredPosition({200, 0});
  engine->Step(kFrame);

  // Both the file's instance and the run-time copy point into themselves.
  for (GameObject* door : {placed, copy}) {
    SCOPED_TRACE(door->Path());
    auto& latch = *door->GetComponent<Latch>();
    EXPECT_EQ(latch.leaf.get(), door->Find("Leaf"));
    const auto& calls = door->Find("Go")->GetComponent<Button>()->onClick.calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].target.get(), &latch);
  }

  TapCentreOf(*copy->Find("Go"));
  for (int i = 0; i < 40; ++i) engine->Step(kFrame);

  auto& copied = *copy->GetComponent<Latch>();
  EXPECT_EQ(copied.clicks, 1);
  EXPECT_NE(copied.waitedAt, -1);
  EXPECT_EQ(copy->GetComponent<Animator>()->currentStateName(), "Open");
  EXPECT_EQ(copy->Find("Leaf")->localScale().x, Latch::kSquashed);
  EXPECT_EQ(copy->Find("Leaf")->localRotation(), 270);

  // The same tap did nothing to the door placed from the same template, nor to
  // the template itself, which is never woken.
  for (const GameObject* other : {static_cast<const GameObject*>(placed), &original}) {
    SCOPED_TRACE(other->Path());
    EXPECT_EQ(other->GetComponent<Latch>()->clicks, 0);
    EXPECT_EQ(other->Find("Leaf")->localScale().x, 1);
    EXPECT_EQ(other->Find("Leaf")->localRotation(), 0);
  }
  EXPECT_EQ(placed->GetComponent<Animator>()->currentStateName(), "Shut");
}

}  // namespace
}  // namespace zv
