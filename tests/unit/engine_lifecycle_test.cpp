/*
 * Runs a real Engine and TemplateLibrary on small JSON scenes written to a temporary folder.
 * Fixture writes the files and registers the component types the scenes name. Probe records its
 * lifecycle calls in the fixture's log through gLog, while Timer records the frame on which each
 * part of a routine resumes. Engine tests call Boot first and then Step by hand, so the order of
 * calls and the frame numbers are exact. Tests about loading alone use a TemplateLibrary without
 * an engine.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// Probes are built from JSON, so a test cannot hand them its log directly. Fixture points this at
// its own log and clears it on destruction; Probe::Note writes through it unchecked, so no Probe
// may be called outside a Fixture's lifetime.
std::vector<std::string>* gLog = nullptr;  // the test's own journal of calls

class Probe : public Component {
 public:
  std::string tag;
  Ref<GameObject> other;
  int taps = 0;
  static void Describe(FieldSet& f) {
    // These names are the keys a scene file may use for a Probe, which is why the misspelt "tagg"
    // in the load error test is refused.
    f.field("tag", &Probe::tag).field("other", &Probe::other).op("Tap", &Probe::Tap);
  }
  void Tap() { ++taps; }
  void Note(const char* what) { gLog->push_back(tag + "." + what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Only the first Update is noted, so the expected logs don't depend on how many frames a test
    // steps.
    if (!updated_) Note("Update");
    updated_ = true;
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  bool updated_ = false;
};

class Timer : public Component {
 public:
  static void Describe(FieldSet&) {}
  std::vector<std::pair<std::string, long>> marks;
  // Each mark pairs a label with the frame it was reached on. The first is made before any wait,
  // and "after-child" can only follow once Child has finished.
  Routine Run() {
    marks.push_back({"begin", engine().clock().frameCount()});
    co_await NextFrame{};
    marks.push_back({"frame", engine().clock().frameCount()});
    co_await WaitForSeconds{0.5f};
    marks.push_back({"half", engine().clock().frameCount()});
    co_await Child();
    marks.push_back({"after-child", engine().clock().frameCount()});
  }
  Routine Child() {
    // This wait runs on real time, unlike the half second in Run, so a capped frame brings the two
    // apart.
    co_await WaitForSecondsRealtime{0.25f};
    marks.push_back({"child", engine().clock().frameCount()});
  }
};

struct Fixture : ::testing::Test {
  test::TempDir dir;
  ComponentRegistry registry;
  std::vector<std::string> log;
  Fixture() {
    gLog = &log;
    registry.Register<Probe>("Probe");
    registry.Register<Timer>("Timer");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    // The order matters: Boot opens the first entry, and LoadScene(0) refers to it by its place in
    // this list.
    Write("scenes/build.json", R"(["First", "Second"])");
    // A refers to B/C, which stands later in the file, so references can only be resolved once all
    // the objects exist.
    Write("scenes/First.json", R"({"objects": [
      {"name": "A", "components": [{"type": "Probe", "tag": "a", "other": "B/C"}],
       "children": [{"name": "Hidden", "active": false, "components": [{"type": "Probe", "tag": "h"}]}]},
      {"name": "B", "children": [{"name": "C", "components": [{"type": "Probe", "tag": "c"}]}]}
    ]})");
    Write("scenes/Second.json",
          R"({"objects": [{"name": "S", "components": [{"type": "Probe", "tag": "s"}]}]})");
    Write("templates/pair.json",
          R"({"name": "Pair", "components": [{"type": "Probe", "tag": "p", "other": "Inner"}],
      "children": [{"name": "Inner"}]})");
  }
  ~Fixture() override { gLog = nullptr; }
  // The stream is a temporary, so the file is closed and complete when the statement ends. It does
  // not create folders; a test writing elsewhere must make the folder first.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  EngineConfig Config() { return {dir.path(), dir.path(), true, 1}; }
};

TEST_F(Fixture, SceneLoadRunsAwakeAndEnableBeforeAnyStartAndSkipsInactive) {
  Engine engine(Config(), registry);
  engine.Boot();
  // Each object gets Awake and OnEnable together before the next object's turn. Start is missing
  // because no frame has run yet.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"}));
  log.clear();
  engine.Step(1.0 / 60);
  // Every Start comes before the first Update, so an Update may rely on what another object's
  // Start set up.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "c.Start", "a.Update", "c.Update"}));
  auto* a = engine.Find("A")->GetComponent<Probe>();
  EXPECT_EQ(a->other.get(), engine.Find("B/C"));

  log.clear();
  engine.Find("A")->child(0)->SetActive(true);  // first activation wakes it
  EXPECT_EQ(log, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
}

TEST_F(Fixture, DestroyWaitsForTheEndOfTheFrameAndSceneChangeKeepsPersistentObjects) {
  Engine engine(Config(), registry);
  engine.Boot();
  engine.Step(1.0 / 60);
  GameObject* b = engine.Find("B");
  // The Ref notices the destruction, whereas the raw pointer b must not be used after the next
  // Step.
  Ref<GameObject> bRef = b;
  engine.Destroy(b);
  EXPECT_TRUE(bRef);  // still there during the frame
  log.clear();
  engine.Step(1.0 / 60);
  EXPECT_FALSE(bRef);
  // B has no Probe of its own, so only its child C reports. Destroying a parent takes its children
  // along, and OnDisable comes before OnDestroy.
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
  // The reference into the destroyed tree reads as empty rather than dangling.
  EXPECT_FALSE(engine.Find("A")->GetComponent<Probe>()->other);

  engine.DontDestroyOnLoad(engine.Find("A"));
  engine.LoadScene("Second");
  EXPECT_EQ(engine.activeScene().name(), "First");  // at the next frame boundary
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.activeScene().name(), "Second");
  EXPECT_NE(engine.Find("A"), nullptr);
  EXPECT_NE(engine.Find("S"), nullptr);
  engine.LoadScene("Missing");  // logged; the scene stays
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.activeScene().name(), "Second");
  engine.LoadScene(0);
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.activeScene().name(), "First");
}

TEST_F(Fixture, TemplateCopyPointsIntoTheCopy) {
  Engine engine(Config(), registry);
  engine.Boot();
  const GameObject& prefab = engine.templates().Get("pair");
  GameObject* one = engine.Instantiate(prefab);
  // The second copy is made from the first, not from the template, so its reference must be
  // redirected from one's Inner to its own.
  GameObject* two = engine.Instantiate(*one);
  for (GameObject* copy : {one, two}) {
    auto* p = copy->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tag, "p");
    EXPECT_EQ(p->other.get(), copy->child(0));
  }
  EXPECT_NE(one->child(0), two->child(0));
}

// A door keeps its panel in its own folder, beside its pictures and script.
TEST_F(Fixture, ADoorsTemplateIsTheDoorFileOfItsFolder) {
  std::filesystem::create_directories(dir / "doors" / "007");
  Write("doors/007/door.json",
        R"({"name": "Door", "components": [{"type": "Probe", "tag": "d"}]})");
  Write("scenes/Doors.json", R"({"objects": [{"name": "Panel", "template": "doors/007"}]})");
  TemplateLibrary lib(dir.path(), registry);
  const auto roots = lib.LoadScene("Doors");
  ASSERT_EQ(roots.size(), 1u);
  // The name given in the scene wins over the "Door" in the template.
  EXPECT_EQ(roots[0]->name(), "Panel");
  ASSERT_NE(roots[0]->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(roots[0]->GetComponent<Probe>()->tag, "d");
  EXPECT_TRUE(lib.Exists("doors/007"));
  EXPECT_FALSE(lib.Exists("doors/008"));
  EXPECT_EQ(lib.TemplateNames(), (std::vector<std::string>{"doors/007", "pair"}));
}

TEST_F(Fixture, RoutinesWakeOnTheRightFrames) {
  Engine engine(Config(), registry);
  engine.Boot();
  auto* t = engine.CreateObject("T")->AddComponent<Timer>();
  engine.Step(1.0 / 60);  // frame 1
  t->StartCoroutine(t->Run());
  // At 60 steps a second, half a second is 30 frames (2 + 30 = 32) and a quarter is 15 (32 + 15 =
  // 47). The parent resumes on the same frame its child ends, and the loop runs on to frame 61.
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  // begin at once (frame 1); next frame 2; half a second later frame 32; a quarter later frame 47.
  const std::vector<std::pair<std::string, long>> want{
      {"begin", 1}, {"frame", 2}, {"half", 32}, {"child", 47}, {"after-child", 47}};
  EXPECT_EQ(t->marks, want);
}

// A slow frame (the first frames of a start-up) is capped in game time, but a
// wait of real time counts what the wall clock measured: a quarter second of
// real time is over after two 0.2 s frames capped to 0.1, game time is not.
TEST_F(Fixture, RealTimeWaitsCountSlowFramesInFull) {
  Engine engine(Config(), registry);
  engine.Boot();
  auto* t = engine.CreateObject("T")->AddComponent<Timer>();
  engine.Step(1.0 / 60);  // frame 1
  t->StartCoroutine(t->Child());
  // The first argument is the capped game time and the second the measured time. After this step
  // 0.2 s of real time has passed, still short of 0.25; the next step brings it to 0.4.
  engine.Step(0.1, 0.2);
  EXPECT_TRUE(t->marks.empty());
  engine.Step(0.1, 0.2);
  EXPECT_EQ(t->marks.size(), 1u);
  // The unscaled clock adds up the capped 0.1 s steps, while the real-time clock adds the full 0.2
  // s ones.
  EXPECT_NEAR(engine.clock().unscaledTime(), 1.0 / 60 + 0.2, 1e-9);
  EXPECT_NEAR(engine.clock().realtimeSinceStartup(), 1.0 / 60 + 0.4, 1e-9);
}

TEST_F(Fixture, DeactivationEndsRoutinesButNotDelayedCalls) {
  Engine engine(Config(), registry);
  engine.Boot();
  GameObject* obj = engine.CreateObject("T");
  auto* t = obj->AddComponent<Timer>();
  int calls = 0;
  t->StartCoroutine(t->Run());
  t->Invoke([&] { ++calls; }, 0.1f);
  obj->SetActive(false);
  // The routine is dropped during SetActive itself, without waiting for a frame; the one entry
  // left is the delayed call.
  EXPECT_EQ(engine.routines().Count(), 1u);
  // Ten frames are about 0.167 s, enough for the 0.1 s call to fire. The single mark is "begin",
  // made before the object was switched off.
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(t->marks.size(), 1u);
}

TEST_F(Fixture, ColoursMayNameTheStylesPalette) {
  std::filesystem::create_directories(dir / "style");
  Write("style/palette.json", R"({"paper": "#fff8ef", "overlay": "#3d2a1fa6"})");
  Write("scenes/Styled.json", R"({"objects": [{"name": "X", "components": [
      {"type": "Image", "color": "overlay"}, {"type": "Text", "color": "white"}]}]})");
  TemplateLibrary lib(dir.path(), registry);
  const auto roots = lib.LoadScene("Styled");
  // The last pair of the eight digits is the alpha: a6 is 166, and 166 / 255 is about 0.65. The
  // Text's "white" is not in this palette and still resolves.
  EXPECT_NEAR(roots[0]->GetComponent<Image>()->color.a, 0xa6 / 255.0f, 1e-6);
  EXPECT_NEAR(roots[0]->GetComponent<Image>()->color.r, 0x3d / 255.0f, 1e-6);
  EXPECT_EQ(roots[0]->GetComponent<Text>()->color.g, 1.0f);
}

TEST_F(Fixture, LoadErrorsNameFileObjectAndField) {
  struct Case {
    const char* body;
    const char* expected;
  };
  // Each body breaks one rule, and the expected text is only a part of the message. A nested
  // object is named by its whole path, as in 'X/Y'.
  const Case cases[] = {
      {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
       "unknown component 'Nope'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "tagg": "1"}]}]})",
       "object 'X': Probe.tagg: component 'Probe' has no field 'tagg'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "other": "X/None"}]}]})",
       "Probe.other: no object at path 'X/None'"},
      {R"({"objects": [{"name": "X", "template": "missing"}]})",
       "template 'missing' does not load"},
      {R"({"objects": [{"name": "X", "template": "doors/008"}]})",
       "doors/008/door.json: file not found"},
      {R"({"objects": [{"name": "X", "template": "doors/../templates/pair"}]})",
       "may not leave the folder"},
      {R"({"objects": [{"name": "X", "colour": 1}]})", "unknown object key 'colour'"},
      {R"({"objects": [{"name": "X", "children": [{"name": "Y", "components": [{"type": "Probe", "tag": 3}]}]}]})",
       "object 'X/Y': Probe.tag: expected a string"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Image", "color": "mauve"}]}]})",
       "Image.color: no colour named 'mauve'"},
  };
  for (const auto& c : cases) {
    Write("scenes/Bad.json", c.body);
    // A new library for each case keeps anything held from the previous Bad.json out of the next
    // load.
    TemplateLibrary lib(dir.path(), registry);
    try {
      lib.LoadScene("Bad");
      ADD_FAILURE() << "loaded: " << c.body;
    } catch (const LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
      // The scene file must be named even when the problem lies in a template it uses, as with
      // doors/008.
      EXPECT_NE(std::string(e.what()).find("scenes/Bad.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zv
