/*
 * Checks the Animator on a small door scene that the fixture writes to a temporary directory as
 * JSON and loads through a real Engine. Files must be written before Boot reads them; after that,
 * tests change state through Play or parameters, step frames of 1/60 s and read the objects that
 * the tracks moved. Recorder sits on the same object as the Animator and receives its events. The
 * later tests do without a running engine: they sample a track directly, or load broken files and
 * check that the error names the file, the item and the problem.
 */
#include "engine/anim/animator.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/load_context.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/templates.hpp"
#include "engine/engine_components.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

using ::testing::HasSubstr;

// Notes the animation events it receives, with the animator's time then.
class Recorder : public Component {
 public:
  std::vector<std::pair<std::string, OpArg>> calls;
  // The names given here are the ones that clip events in the JSON call by their op key, so both
  // must change together.
  static void Describe(FieldSet& f) {
    f.op("Hit", &Recorder::Hit).op("Lap", &Recorder::Lap).op("GoHome", &Recorder::GoHome);
  }
  void Hit(int n) { calls.push_back({"Hit", n}); }
  void Lap() { calls.push_back({"Lap", {}}); }
  void GoHome() {
    calls.push_back({"GoHome", {}});
    GetComponent<Animator>()->Play("Closed");
  }
  int Count(const std::string& op) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.first == op; }));
  }
};

constexpr double kFrame = 1.0 / 60;

// At 1/60 s a frame, Swing lasts 30 frames with its event at frame 15, and Spin loops every 60.
// One Swing track names Missing/Thing, which the scene does not have; the controller must load and
// play regardless. The kind of a parameter comes from its value: false makes a bool, 0 an integer
// and "trigger" a trigger.
constexpr const char* kDoorController = R"({
  "parameters": {"open": false, "stage": 0, "shake": "trigger"},
  "clips": {
    "Swing": {"length": 0.5, "tracks": [
      {"path": "Leaf/Left", "property": "rotation", "keys": [[0, 0], [0.5, -90]]},
      {"path": "Leaf", "property": "position", "keys": [[0, [0, 0]], [0.5, [10, 20]]]},
      {"path": "Leaf/Left", "property": "alpha", "keys": [[0, 1], [0.5, 0.25]]},
      {"path": "Leaf/Left", "property": "sizeDelta", "keys": [[0, [100, 100]], [0.5, [50, 200]]]},
      {"path": "Missing/Thing", "property": "scale", "keys": [[0, 2]]}
    ], "events": [{"time": 0.25, "op": "Hit", "arg": 7}]},
    "Spin": {"length": 1, "loop": true,
             "tracks": [{"path": "", "property": "rotation", "keys": [[0, 0], [1, 360]]}],
             "events": [{"time": 0, "op": "Lap"}]}
  },
  "states": {
    "Closed": {},
    "Opening": {"clip": "Swing"},
    "Open": {"clip": {"name": "OpenIdle",
                      "tracks": [{"path": "Glow", "property": "active", "keys": [[0, true]]}]}},
    "Spinning": {"clip": "Spin"},
    "Hide": {"clip": {"tracks": [{"path": "Leaf", "property": "active",
                                  "keys": [[0, true], [0.2, false]]}]}},
    "Bounce": {"clip": {"length": 0.3, "events": [{"time": 0.1, "op": "GoHome"},
                                                  {"time": 0.1, "op": "Hit", "arg": 1}]}},
    "Shaken": {"clip": {"length": 0.1}}
  },
  "defaultState": "Closed",
  "transitions": [
    {"from": "Closed", "to": "Opening", "conditions": [{"param": "open", "equals": true}]},
    {"from": "Opening", "to": "Open", "afterEnd": true},
    {"from": "any", "to": "Spinning", "conditions": [{"param": "stage", "greater": 2}]},
    {"from": "any", "to": "Shaken", "conditions": [{"param": "shake"}]}
  ]
})";

// Writes a complete set of files before each test body: a build list, the door controller and a
// scene with one door. No engine exists yet, so a test can still overwrite a file and then call
// Boot.
struct AnimatorTest : ::testing::Test {
  test::TempDir dir;
  ComponentRegistry registry;
  AnimatorTest() {
    RegisterEngineComponents(registry);
    registry.Register<Recorder>("Recorder");
    // The directories must exist first, since an ofstream does not create them and Write does not
    // report a failed open.
    for (const char* sub : {"scenes", "templates", "animations"})
      std::filesystem::create_directories(dir / sub);
    Write("scenes/build.json", R"(["Main"])");
    Write("animations/door.json", kDoorController);
    WriteScene(R"({"type": "Animator", "controller": "door"})");
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // The given component text goes into the door's component list ahead of Recorder. Left has a
  // size and an Image because Swing's tracks change its sizeDelta and alpha. Glow starts inactive,
  // so a test can see the Open state turn it on.
  void WriteScene(const std::string& animator) {
    Write("scenes/Main.json", R"({"objects": [
      {"name": "Door", "components": [)" +
                                  animator + R"(, {"type": "Recorder"}],
       "children": [
         {"name": "Leaf", "children": [
           {"name": "Left", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]}]},
         {"name": "Glow", "active": false}]}]})");
  }

  std::unique_ptr<Engine> Boot() {
    auto engine = std::make_unique<Engine>(EngineConfig{dir.path(), dir.path(), true, 1}, registry);
    engine->Boot();
    engine->Step(kFrame);
    return engine;
  }
  static void Frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  static Animator& AnimatorOf(Engine& e) { return *e.Find("Door")->GetComponent<Animator>(); }
  static Recorder& RecorderOf(Engine& e) { return *e.Find("Door")->GetComponent<Recorder>(); }
  // Uses the engine's path search, which does not find objects under a hidden parent; after the
  // Hide clip this would dereference null.
  static GameObject& Left(Engine& e) { return *e.Find("Door/Leaf/Left"); }
};

TEST_F(AnimatorTest, PlayRestartsTheStateAndItsTracksEndOnTheirLastKeysAtTheClipLength) {
  auto engine = Boot();
  Animator& anim = AnimatorOf(*engine);
  EXPECT_EQ(anim.currentStateName(), "Closed");
  EXPECT_EQ(anim.currentClipName(), "");

  anim.Play("Opening");
  EXPECT_EQ(anim.currentClipName(), "Swing");
  // 15 frames are 0.25 s, half of Swing. The rotation is then -45 degrees, which localRotation
  // reports as 315.
  Frames(*engine, 15);
  EXPECT_NEAR(anim.normalizedTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(Left(*engine).localRotation(), 315.0f, 0.01f);

  anim.Play("Opening");  // already playing: starts over
  EXPECT_EQ(anim.normalizedTime(), 0.0f);
  // 6 frames are 0.1 s of 0.5 s, a fifth of the way to -90, so -18. Without the restart the clip
  // would be 21 frames in, at -63.
  Frames(*engine, 6);
  EXPECT_NEAR(Left(*engine).localRotation(), 360.0f - 18.0f, 0.01f);

  Frames(*engine, 24);  // 0.5 s in all
  GameObject& left = Left(*engine);
  EXPECT_NEAR(left.localRotation(), 270.0f, 0.01f);
  EXPECT_NEAR(left.GetComponent<Image>()->color.a, 0.25f, 1e-4f);
  EXPECT_NEAR(left.rectData()->sizeDelta.x, 50.0f, 1e-3f);
  EXPECT_NEAR(left.rectData()->sizeDelta.y, 200.0f, 1e-3f);
  const Vec3 leaf = engine->Find("Door/Leaf")->localPosition();
  EXPECT_NEAR(leaf.x, 10.0f, 1e-3f);
  EXPECT_NEAR(leaf.y, 20.0f, 1e-3f);
}

TEST_F(AnimatorTest, AnExitTimeTransitionFollowsTheEndOfTheClipWhichHoldsItsLastFrame) {
  auto engine = Boot();
  Animator& anim = AnimatorOf(*engine);
  anim.Play("Opening");
  // 29 frames are 0.483 s, short of the 0.5 s end, and 31 are 0.517 s, past it. Frame 30 is not
  // checked, because rounding in the summed steps could put it on either side.
  Frames(*engine, 29);
  EXPECT_TRUE(anim.IsPlaying("Opening"));
  Frames(*engine, 2);
  EXPECT_TRUE(anim.IsPlaying("Open"));
  EXPECT_EQ(anim.currentClipName(), "OpenIdle");
  EXPECT_TRUE(engine->Find("Door/Glow")->activeSelf());
  // The swing's last frame stays where the clip left it.
  EXPECT_FLOAT_EQ(Left(*engine).localRotation(), 270.0f);
  Frames(*engine, 60);
  EXPECT_TRUE(anim.IsPlaying("Open"));
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
  auto engine = Boot();
  Animator& anim = AnimatorOf(*engine);
  Frames(*engine, 10);
  EXPECT_TRUE(anim.IsPlaying("Closed"));

  anim.SetBool("open", true);
  EXPECT_TRUE(anim.GetBool("open"));
  engine->Step(kFrame);
  EXPECT_TRUE(anim.IsPlaying("Opening"));
  EXPECT_EQ(anim.normalizedTime(), 0.0f);  // entered this frame, at its start

  anim.SetInteger("stage", 2);
  // The condition is strictly greater than 2, so a stage of 2 keeps Opening and only 3 leads out
  // of it.
  engine->Step(kFrame);
  EXPECT_TRUE(anim.IsPlaying("Opening"));
  anim.SetInteger("stage", 3);
  EXPECT_EQ(anim.GetInteger("stage"), 3);
  engine->Step(kFrame);
  EXPECT_TRUE(anim.IsPlaying("Spinning"));
  // 30 frames of a 1 s clip give 0.5. The stage is still 3 in each of them, so a restart on each
  // frame would hold the time near 0.
  Frames(*engine, 30);  // an "any" transition does not restart the state it leads to
  EXPECT_NEAR(anim.normalizedTime(), 0.5f, 1e-3f);

  // The Spinning transition is listed first and its condition still holds, but Spinning is already
  // the current state, so Shaken is entered.
  anim.SetTrigger("shake");
  engine->Step(kFrame);
  EXPECT_TRUE(anim.IsPlaying("Shaken"));
  // Shaken lasts 6 frames, so leaving it within 2 comes from the stage condition and not from its
  // end. A trigger that was still set would lead back to Shaken.
  Frames(*engine, 2);  // stage > 2 takes over again, and the spent trigger stays spent
  EXPECT_TRUE(anim.IsPlaying("Spinning"));

  // Wrong names and kinds change nothing.
  anim.SetBool("stage", true);
  anim.SetInteger("missing", 4);
  EXPECT_EQ(anim.GetInteger("stage"), 3);
  EXPECT_FALSE(anim.GetBool("missing"));
}

TEST_F(AnimatorTest, EventsFireOnceEachTimePlaybackPassesThem) {
  auto engine = Boot();
  Animator& anim = AnimatorOf(*engine);
  Recorder& rec = RecorderOf(*engine);
  anim.Play("Opening");
  Frames(*engine, 14);
  EXPECT_EQ(rec.Count("Hit"), 0);
  Frames(*engine, 2);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].second, OpArg(7));
  Frames(*engine, 60);
  EXPECT_EQ(rec.Count("Hit"), 1);
  anim.Play("Opening");
  Frames(*engine, 16);
  EXPECT_EQ(rec.Count("Hit"), 2);

  // An event that plays another state ends the events of the state it left.
  rec.calls.clear();
  // GoHome and Hit are both due at 0.1 s, with GoHome listed first. It plays Closed, so Hit is
  // dropped although its time has come.
  anim.Play("Bounce");
  Frames(*engine, 30);
  EXPECT_EQ(rec.Count("GoHome"), 1);
  EXPECT_EQ(rec.Count("Hit"), 0);
  EXPECT_TRUE(anim.IsPlaying("Closed"));
}

TEST_F(AnimatorTest, ALoopingClipWrapsAndFiresItsEventsEveryLoop) {
  auto engine = Boot();
  Animator& anim = AnimatorOf(*engine);
  anim.Play("Spinning");
  Frames(*engine, 15);
  EXPECT_NEAR(engine->Find("Door")->localRotation(), 90.0f, 0.01f);
  // After 75 frames the angle comes from the 0.25 s past one whole loop, so it is 90 again, while
  // normalizedTime keeps counting loops and reads 1.25.
  Frames(*engine, 60);  // 1.25 s
  EXPECT_NEAR(engine->Find("Door")->localRotation(), 90.0f, 0.01f);
  EXPECT_NEAR(anim.normalizedTime(), 1.25f, 1e-3f);
  // 156 frames in all pass the event at 0, 1 and 2 s.
  Frames(*engine, 81);  // 2.6 s: the start and two wraps
  EXPECT_EQ(RecorderOf(*engine).Count("Lap"), 3);
  EXPECT_TRUE(anim.IsPlaying("Spinning"));
}

TEST_F(AnimatorTest, AnActiveTrackHidesAChild) {
  auto engine = Boot();
  AnimatorOf(*engine).Play("Hide");
  Frames(*engine, 6);
  EXPECT_TRUE(engine->Find("Door/Leaf/Left") != nullptr);
  // The key that hides Leaf is at 0.2 s: the first 6 frames reach 0.1 s, and these bring it to 0.3
  // s.
  Frames(*engine, 12);
  EXPECT_EQ(engine->Find("Door/Leaf/Left"), nullptr);
  EXPECT_FALSE(engine->Find("Door")->Find("Leaf")->activeSelf());
}

TEST_F(AnimatorTest, ReactivationStartsOverInTheDefaultStateWithDefaultParameters) {
  auto engine = Boot();
  Animator& anim = AnimatorOf(*engine);
  anim.SetBool("open", true);
  Frames(*engine, 3);
  EXPECT_TRUE(anim.IsPlaying("Opening"));
  GameObject* door = engine->Find("Door");
  door->SetActive(false);
  Frames(*engine, 3);
  door->SetActive(true);
  EXPECT_TRUE(anim.IsPlaying("Closed"));
  EXPECT_FALSE(anim.GetBool("open"));
  // If open had kept its true value, these frames would move the door into Opening.
  Frames(*engine, 3);
  EXPECT_TRUE(anim.IsPlaying("Closed"));
}

TEST_F(AnimatorTest, PlaybackRunsOnScaledTimeTimesTheAnimatorSpeed) {
  WriteScene(R"({"type": "Animator", "controller": "door", "speed": 2})");
  auto engine = Boot();
  Animator& anim = AnimatorOf(*engine);
  anim.Play("Opening");
  // 6 frames at speed 2 play 0.2 s of the 0.5 s clip, which is 0.4. With a time scale of 0 there
  // is no scaled time to multiply, so playback stands still.
  Frames(*engine, 6);
  EXPECT_NEAR(anim.normalizedTime(), 0.4f, 1e-4f);
  engine->clock().SetTimeScale(0);
  Frames(*engine, 6);
  EXPECT_NEAR(anim.normalizedTime(), 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnTree) {
  auto engine = Boot();
  GameObject* door = engine->Find("Door");
  GameObject* copy = engine->Instantiate(*door);
  // The new name keeps AnimatorOf, which looks for Door, on the original.
  copy->SetName("Copy");
  auto* anim = copy->GetComponent<Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->IsPlaying("Closed"));
  anim->Play("Opening");
  Frames(*engine, 31);
  EXPECT_FLOAT_EQ(copy->Find("Leaf/Left")->localRotation(), 270.0f);
  EXPECT_EQ(door->Find("Leaf/Left")->localRotation(), 0.0f);
  EXPECT_TRUE(AnimatorOf(*engine).IsPlaying("Closed"));
}

TEST(TrackSample, InterpolatesBetweenKeysAsTheTrackSays) {
  struct Case {
    const char* name;
    Interpolation interpolation;
    TrackProperty property;
    float time;
    float expected;
  };
  // The keys are 10 at time 1, 20 and then 30 at 2, and 40 at 3. At 1.5 linear gives 15, and
  // InQuad gives 10 + 10 * 0.5 * 0.5 = 12.5. At exactly 2.0 the later of the two keys wins. Active
  // at 2.5 stays at 30, where interpolation would give 35.
  const Case cases[] = {
      {"before the first key", {}, TrackProperty::Alpha, 0.0f, 10},
      {"linear", {}, TrackProperty::Alpha, 1.5f, 15},
      {"after the last key", {}, TrackProperty::Alpha, 9.0f, 40},
      {"a repeated time jumps", {}, TrackProperty::Alpha, 2.0f, 30},
      {"just before a jump", {}, TrackProperty::Alpha, 1.999f, 19.99f},
      {"step", {Interpolation::Kind::Step}, TrackProperty::Alpha, 1.9f, 10},
      {"eased", {Interpolation::Kind::Eased, Ease::InQuad}, TrackProperty::Alpha, 1.5f, 12.5f},
      {"active is always stepped", {}, TrackProperty::Active, 2.5f, 30},
  };
  for (const Case& c : cases) {
    Track track;
    track.property = c.property;
    track.interpolation = c.interpolation;
    track.keys = {{1, {10}}, {2, {20}}, {2, {30}}, {3, {40}}};
    EXPECT_NEAR(Sample(track, c.time)[0], c.expected, 1e-3f) << c.name;
  }
}

// One broken controller file and the words its error message must contain. The name becomes part
// of the test's name, so it must be unique and hold no spaces or punctuation.
struct BadFile {
  const char* name;
  const char* json;
  const char* item;     // the part of the message naming what is wrong
  const char* problem;  // and what is wrong with it
};

class BadControllerTest : public AnimatorTest, public ::testing::WithParamInterface<BadFile> {};

// Calls the loader directly, without an engine. FAIL runs if nothing is thrown; an exception that
// is not a LoadError passes the handler by and also fails the test.
TEST_P(BadControllerTest, IsALoadErrorNamingTheFileAndTheItem) {
  Write("animations/bad.json", GetParam().json);
  TemplateLibrary templates(dir.path(), registry);
  LoadContext ctx("scenes/Main.json", dir.path(), templates, registry);
  try {
    LoadAnimatorController("bad", ctx);
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("animations/bad.json"));
    EXPECT_THAT(e.what(), HasSubstr(GetParam().item));
    EXPECT_THAT(e.what(), HasSubstr(GetParam().problem));
  }
}

// Wraps one track in an otherwise valid controller, so that the track is what gets rejected. The
// argument must be a string literal, because it is joined to its neighbours as adjacent literals.
#define ONE_CLIP(track) \
  R"({"states": {"S": {"clip": "C"}}, "clips": {"C": {"tracks": [)" track "]}}}"

// Messages count items from 1. A clip from the clips list is named, as in clip 'C' track 1, while
// one written inside a state is reported through it, as in state 'S' clip track 1.
// BoolComparedByOrder declares its parameter correctly, since an unknown name would raise a
// different error from the expected one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadControllerTest,
    ::testing::Values(
        BadFile{"NotJson", "{", "", "not valid JSON"},
        BadFile{"NoStates", R"({"states": {}})", "states", "needs"},
        BadFile{"UnknownTopKey", R"({"states": {"S": {}}, "defualtState": "S"})", "",
                "unknown key 'defualtState'"},
        BadFile{"UnknownDefault", R"({"states": {"S": {}}, "defaultState": "T"})", "defaultState",
                "unknown state 'T'"},
        BadFile{"SeveralStatesNoDefault", R"({"states": {"S": {}, "T": {}}})", "defaultState",
                "needs one"},
        BadFile{"UnknownTransitionTarget",
                R"({"states": {"S": {}}, "transitions": [{"from": "S", "to": "Ajar"}]})",
                "transition 1", "unknown state 'Ajar'"},
        BadFile{"AnyIsNoTarget",
                R"({"states": {"S": {}}, "transitions": [{"from": "S", "to": "any"}]})",
                "transition 1", "unknown state 'any'"},
        BadFile{"UnknownParameter",
                R"({"states": {"S": {}}, "parameters": {"open": false}, "transitions": [
                  {"from": "any", "to": "S", "conditions": [{"param": "opne", "equals": true}]}]})",
                "transition 1 condition 1", "unknown parameter 'opne'"},
        BadFile{"BoolComparedByOrder",
                R"({"states": {"S": {}}, "parameters": {"open": false}, "transitions": [
                  {"from": "any", "to": "S", "conditions": [{"param": "open", "greater": 1}]}]})",
                "condition 1", "equals or notEquals"},
        BadFile{"IntWithoutTest",
                R"({"states": {"S": {}}, "parameters": {"n": 0}, "transitions": [
                  {"from": "any", "to": "S", "conditions": [{"param": "n"}]}]})",
                "condition 1", "needs a test"},
        BadFile{"BadParameterDefault", R"({"states": {"S": {}}, "parameters": {"x": 1.5}})",
                "parameter 'x'", "expected"},
        BadFile{"UnknownClip", R"({"states": {"S": {"clip": "Swing"}}})", "state 'S'",
                "unknown clip 'Swing'"},
        BadFile{"UnknownProperty", ONE_CLIP(R"({"property": "colour", "keys": [[0, 1]]})"),
                "clip 'C' track 1", "unknown property 'colour'"},
        BadFile{"DoubleSlash", ONE_CLIP(R"({"path": "Leaf//Left", "property": "alpha",
                                            "keys": [[0, 1]]})"),
                "clip 'C' track 1", "bad path 'Leaf//Left'"},
        BadFile{"LeadingSlash", ONE_CLIP(R"({"path": "/Leaf", "property": "alpha",
                                             "keys": [[0, 1]]})"),
                "track 1", "bad path"},
        BadFile{"ParentStep", ONE_CLIP(R"({"path": "../Up", "property": "alpha",
                                           "keys": [[0, 1]]})"),
                "track 1", "bad path"},
        BadFile{"UnknownEase", ONE_CLIP(R"({"property": "alpha", "interpolation": "Bouncy",
                                            "keys": [[0, 1]]})"),
                "track 1", "unknown interpolation 'Bouncy'"},
        BadFile{"KeysOutOfOrder", ONE_CLIP(R"({"property": "alpha", "keys": [[1, 1], [0, 0]]})"),
                "track 1", "time order"},
        BadFile{"ValueOfTheWrongShape",
                ONE_CLIP(R"({"property": "rotation", "keys": [[0, [1, 2]]]})"), "track 1",
                "expected a number"},
        BadFile{"NoKeys", ONE_CLIP(R"({"property": "alpha", "keys": []})"), "track 1", "keys"},
        BadFile{"KeyPastLength",
                R"({"states": {"S": {"clip": {"length": 1,
                  "tracks": [{"property": "alpha", "keys": [[2, 1]]}]}}}})",
                "state 'S' clip track 1", "beyond"},
        BadFile{"EventWithoutOp", R"({"states": {"S": {"clip": {"events": [{"time": 0}]}}}})",
                "state 'S' clip event 1", "\"op\""},
        BadFile{"NegativeSpeed", R"({"states": {"S": {"speed": -1}}})", "state 'S'", "speed"}),
    [](const auto& info) { return std::string(info.param.name); });

// The scene's error must carry the whole chain: the scene file, the component field that named the
// controller, and the controller's own message with its file and reason.
TEST_F(AnimatorTest, ASceneNamingABrokenControllerDoesNotLoad) {
  Write("animations/door.json", R"({"states": {"S": {}}, "defaultState": "Nope"})");
  TemplateLibrary templates(dir.path(), registry);
  try {
    templates.LoadScene("Main");
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("scenes/Main.json"));
    EXPECT_THAT(e.what(), HasSubstr("Animator.controller"));
    EXPECT_THAT(e.what(), HasSubstr("animations/door.json: defaultState: unknown state 'Nope'"));
  }
  Write(
      "scenes/Main.json",
      R"({"objects": [{"name": "D", "components": [{"type": "Animator", "controller": "gone"}]}]})");
  EXPECT_THROW(templates.LoadScene("Main"), LoadError);
}

}  // namespace
}  // namespace zv
