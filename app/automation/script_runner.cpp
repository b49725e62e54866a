/*
 * Drives a running game from script lines: Run hands them one by one to Execute, which checks the
 * arguments and passes them to the method for that command. Actions go in through the input
 * service, and the game moves on when the frame hook is called, so waits and time limits are
 * counted in frames. Named controls are first resolved by ControlCentre, which refuses those a
 * finger could not reach. Solve feeds a walkthrough back through Execute, and RunMonkey replaces
 * the script by random events and may swap engine_ for a new engine.
 */
#include "app/automation/script_runner.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/automation/error_tally.hpp"
#include "app/automation/monkey.hpp"
#include "app/automation/monkey_watch.hpp"
#include "engine/automation/game_hooks.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_space.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kDefaultDragSeconds = 0.25;
// How long `solve` waits for the door to open once the code is in, and for the
// next door once it has.
constexpr double kDoorOpenLimit = 5.0;
constexpr double kNextDoorLimit = 60.0;
constexpr double kDismissEvery = 0.25;
constexpr double kKeypadOpenLimit = 2.0;
constexpr int kShakeFrames = 8;
constexpr float kShakeG = 2.5f;

// Rounds to the nearest frame: 0.25 s gives 15, while 0.005 s gives 0, so a caller that needs at
// least one frame has to enforce that itself.
int Frames(double seconds) {
  return static_cast<int>(std::lround(seconds / kFrame));
}

// The whole text must be a number: strtod leaves `end` at the first character it cannot use, so
// "12px" fails. Infinity and NaN, which strtod does accept, are turned down too.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// Goes through a double, so "1e3" and "5.0" count as whole numbers and "5.5" does not. The range
// test comes before the cast, because converting a double that does not fit an int is undefined.
bool ParseInt(const std::string& text, int& out) {
  double d = 0;
  if (!ParseNumber(text, d) || d != std::floor(d) || std::fabs(d) > 2147483647.0) return false;
  out = static_cast<int>(d);
  return true;
}

// An object by path whether or not it is active, so that a failure can say which.
GameObject* Lookup(Engine& engine, const std::string& path) {
  if (path.starts_with("**/")) return engine.Find(path);
  if (GameObject* g = engine.activeScene().FindPath(path)) return g;
  return engine.persistentScene().FindPath(path);
}

// Walks up the parents from `inner`; an object counts as within itself.
bool IsWithin(const GameObject* inner, const GameObject* outer) {
  for (const GameObject* g = inner; g; g = g->parent()) {
    if (g == outer) return true;
  }
  return false;
}

// A Text on the object itself wins over one on a child. Null when neither is found.
const Text* LabelOf(const GameObject& obj) {
  if (const Text* t = obj.GetComponent<Text>()) return t;
  return obj.GetComponentInChildren<Text>(false);
}

std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out, Hooks hooks)
    : engine_(&engine), out_(out), hooks_(std::move(hooks)) {}

// Stops at the first failure. A quit, whether from the script or from the game, also ends the run
// early but still counts as success, with the quitting command included in the count.
int ScriptRunner::Run(const ParsedScript& script) {
  int count = 0;
  for (const ScriptLine& line : script.lines) {
    const std::string why = Execute(line);
    if (!why.empty()) {
      out_ << "FAIL line " << line.number << ": " << why << "\n";
      return 1;
    }
    ++count;
    if (quit_ || engine_->quitRequested()) break;
  }
  out_ << "script ok: " << count << " commands\n";
  return 0;
}

std::string ScriptRunner::Execute(const ScriptLine& line) {
  const auto& w = line.words;
  // Needs at least one word, which ParseScript ensures by dropping blank and comment lines. From
  // here on `n` is the number of arguments, without the command.
  const std::string& cmd = w[0];
  const std::size_t n = w.size() - 1;
  auto usage = [&](const char* form) { return "usage: " + std::string(form); };
  double x = 0, y = 0, z = 0;
  if (cmd == "wait") {
    if (n != 1 || !ParseNumber(w[1], x) || x < 0) return usage("wait SECONDS");
    return Wait(x);
  }
  if (cmd == "tap") return n == 1 ? Tap(w[1]) : usage("tap PATH");
  if (cmd == "hold") return n == 1 ? Hold(w[1]) : usage("hold PATH");
  if (cmd == "release") return n == 0 ? Release() : usage("release");
  if (cmd == "locate") return n == 1 ? Locate(w[1]) : usage("locate PATH");
  if (cmd == "press") {
    if (n != 1 || w[1].find_first_not_of("0123456789") != std::string::npos) {
      return usage("press DIGITS");
    }
    return Press(w[1]);
  }
  if (cmd == "drag") {
    double s = kDefaultDragSeconds;
    if ((n != 3 && n != 4) || !ParseNumber(w[2], x) || !ParseNumber(w[3], y) ||
        (n == 4 && (!ParseNumber(w[4], s) || s < 0))) {
      return usage("drag PATH DX DY [SECONDS]");
    }
    return Drag(w[1], static_cast<float>(x), static_cast<float>(y), s);
  }
  if (cmd == "key") {
    if (n != 1 || w[1] != "back") return usage("key back");
    engine_->services().input().BackKey();
    hooks_.frame();
    return "";
  }
  if (cmd == "accel") {
    if (n != 3 || !ParseNumber(w[1], x) || !ParseNumber(w[2], y) || !ParseNumber(w[3], z)) {
      return usage("accel X Y Z");
    }
    // Sets the reading without stepping a frame, so a later command has to let time pass before
    // the game runs with it. The same goes for `touch`.
    engine_->services().input().SetAcceleration(
        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    return "";
  }
  if (cmd == "touch") {
    int fingers = 0;
    if (n != 1 || !ParseInt(w[1], fingers) || fingers < 0) return usage("touch N");
    engine_->services().input().SetTouchCount(fingers);
    return "";
  }
  if (cmd == "background" || cmd == "foreground") {
    if (n != 0) return usage("background | foreground");
    engine_->SetPaused(cmd == "background");
    hooks_.frame();
    return "";
  }
  if (cmd == "solve") return n == 0 ? Solve() : usage("solve");
  if (cmd == "monkey") {
    int events = 0, seed = 1;
    // The count is tested first, so w[1] and w[2] are not read when they are missing. Without a
    // seed the run uses 1, which makes a bare `monkey 500` repeatable.
    if ((n != 1 && n != 2) || !ParseInt(w[1], events) || events < 0 ||
        (n == 2 && (!ParseInt(w[2], seed) || seed < 0))) {
      return usage("monkey EVENTS [SEED]");
    }
    return RunMonkey(events, static_cast<std::uint64_t>(seed));
  }
  if (cmd == "set-pref")
    return n == 3 ? SetPref(w[1], w[2], w[3]) : usage("set-pref KEY TYPE VALUE");
  if (cmd == "expect-scene") {
    if (n != 1) return usage("expect-scene NAME");
    const std::string& now = engine_->activeScene().name();
    return now == w[1] ? "" : "the scene is " + Quote(now) + ", not " + Quote(w[1]);
  }
  if (cmd == "expect-active" || cmd == "expect-inactive") {
    if (n != 1) return usage("expect-active PATH | expect-inactive PATH");
    const GameObject* g = Lookup(*engine_, w[1]);
    // A missing object counts as not active, so expect-inactive passes for a path that does not
    // exist, while expect-active fails and says which of the two it was.
    const bool active = g && g->activeInHierarchy();
    if (cmd == "expect-active" && !active) return w[1] + (g ? " is inactive" : " does not exist");
    if (cmd == "expect-inactive" && active) return w[1] + " is active";
    return "";
  }
  if (cmd == "expect-text") return n == 2 ? ExpectText(w[1], w[2]) : usage("expect-text PATH TEXT");
  if (cmd == "expect-pref") return n == 2 ? ExpectPref(w[1], w[2]) : usage("expect-pref KEY VALUE");
  if (cmd == "tree") {
    if (n > 1) return usage("tree [PATH]");
    if (n == 1) {
      const GameObject* g = Lookup(*engine_, w[1]);
      if (!g) return "no object at " + w[1];
      Tree(*g, 0);
    } else {
      for (const Scene* s : {&engine_->activeScene(), &engine_->persistentScene()}) {
        for (const auto& root : s->roots()) Tree(*root, 0);
      }
    }
    return "";
  }
  if (cmd == "screenshot") {
    if (n != 1) return usage("screenshot FILE");
    return hooks_.screenshot(w[1]) ? "" : "could not write the screenshot " + w[1];
  }
  if (cmd == "quit") {
    // Run looks at this flag after the command returns, and callers can read it through
    // quitRequested().
    quit_ = true;
    return "";
  }
  return "unknown command " + Quote(cmd);
}

// Gives up early, still as a success, once the game asks to quit, so that an ended game is not
// stepped for the rest of the wait.
std::string ScriptRunner::Wait(double seconds) {
  for (int i = Frames(seconds); i > 0 && !engine_->quitRequested(); --i) hooks_.frame();
  return "";
}

std::string ScriptRunner::ControlCentre(const std::string& path, Vec2& screen) {
  GameObject* g = Lookup(*engine_, path);
  if (!g) return "no object at " + path;
  return ControlCentre(*g, path, screen);
}

// Finds where a finger must land to hit the object, or says why it cannot. `screen` is written on
// success alone, so callers must look at the returned text before using it. Objects without a
// Button are accepted, as long as something at their centre takes taps.
std::string ScriptRunner::ControlCentre(GameObject& g, const std::string& path, Vec2& screen) {
  if (!g.activeInHierarchy()) return path + " is inactive";
  if (const Button* b = g.GetComponent<Button>(); b && !b->interactable) {
    return path + " is not interactable";
  }
  Vec2 min, size;
  g.LocalRect(min, size);
  // The middle of the local rectangle, carried into canvas space: a min of (-50, -20) and a size
  // of (100, 40) give (0, 0) before the matrix is applied.
  const Vec2 centre = CanvasMatrix(g).Apply(min + size * 0.5f);
  const GameObject* hit = engine_->services().events().HitTest(centre);
  if (!hit) return "nothing at " + path + " takes taps";
  // Either direction will do: the hit may be a part inside the named control, or the named object
  // may be a label inside the control that takes the tap. Anything else lies on top of it.
  if (!IsWithin(hit, &g) && !IsWithin(&g, hit)) return path + " is covered by " + hit->Path();
  // The hit test works in canvas units but the pointer calls take screen units, so the conversion
  // comes last.
  screen = Input::CanvasToScreen(centre);
  return "";
}

// Down and up are each followed by a frame, so the game runs once with the finger down and once
// after it is lifted. Without the frame between them the press would begin and end within the same
// step.
std::string ScriptRunner::Tap(const std::string& path) {
  Vec2 screen;
  if (std::string why = ControlCentre(path, screen); !why.empty()) return why;
  Input& input = engine_->services().input();
  input.PointerDown(screen);
  hooks_.frame();
  input.PointerUp(screen);
  hooks_.frame();
  return "";
}

// A finger held down on a control while other commands run, as on a
// press-and-hold button, until `release` lifts it where it went down.
std::string ScriptRunner::Hold(const std::string& path) {
  // One position is remembered, so a second hold would lose the point where the first finger has
  // to be lifted.
  if (held_) return "a finger is held already";
  Vec2 screen;
  if (std::string why = ControlCentre(path, screen); !why.empty()) return why;
  engine_->services().input().PointerDown(screen);
  held_ = screen;
  hooks_.frame();
  return "";
}

std::string ScriptRunner::Release() {
  if (!held_) return "no finger is held";
  engine_->services().input().PointerUp(*held_);
  held_.reset();
  hooks_.frame();
  return "";
}

// For drivers outside the game, such as a browser test that taps the page:
// where `tap` would touch, in screen units from the bottom left.
std::string ScriptRunner::Locate(const std::string& path) {
  Vec2 screen;
  if (std::string why = ControlCentre(path, screen); !why.empty()) return why;
  out_ << "at " << path << " " << screen.x << " " << screen.y << "\n";
  return "";
}

std::string ScriptRunner::Drag(const std::string& path, float dx, float dy, double seconds) {
  Vec2 from;
  if (std::string why = ControlCentre(path, from); !why.empty()) return why;
  Input& input = engine_->services().input();
  const Vec2 by{dx, dy};
  // At least one step, which keeps the division below from being by zero when the time rounds to
  // no frames. The default 0.25 s gives 15 moves, plus a frame each for down and up: 17 in all.
  // The last move has i equal to steps and so lands exactly on the end point.
  const int steps = std::max(1, Frames(seconds));
  input.PointerDown(from);
  hooks_.frame();
  for (int i = 1; i <= steps; ++i) {
    input.PointerMove(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    hooks_.frame();
  }
  input.PointerUp(from + by);
  hooks_.frame();
  return "";
}

// Types a code on the on-screen keypad, opening it first if need be. Characters are turned into
// key numbers by subtracting '0', so the caller must pass digits alone.
std::string ScriptRunner::Press(const std::string& digits) {
  GameHooks* game = engine_->services().gameHooks();
  if (!game) return "this game has no keypad";
  // An empty path for key 0 is taken to mean that the keypad is not showing.
  if (game->KeypadKeyPath(0).empty()) {
    const std::string opener = game->KeypadOpenerPath();
    if (opener.empty()) return "no keypad on screen";
    if (std::string why = Tap(opener); !why.empty()) return "opening the keypad: " + why;
    // Asks again after each frame and goes on as soon as the keys appear, for at most 2 s or 120
    // frames. The check is repeated after the loop because it also ends when the time runs out.
    for (int i = Frames(kKeypadOpenLimit); i > 0 && game->KeypadKeyPath(0).empty(); --i) {
      hooks_.frame();
    }
    if (game->KeypadKeyPath(0).empty()) return "the keypad did not open";
  }
  for (const char d : digits) {
    if (std::string why = Tap(game->KeypadKeyPath(d - '0')); !why.empty()) {
      return "key " + std::string(1, d) + ": " + why;
    }
  }
  return "";
}

// Plays one door from start to finish: clears the screen, runs the game's own walkthrough, enters
// the code, then waits until the next door is ready. It therefore leaves the game where another
// solve can begin.
std::string ScriptRunner::Solve() {
  GameHooks* game = engine_->services().gameHooks();
  if (!game) return "this game has no doors";
  // A walkthrough runs through Execute and could name `solve` itself; refusing it here prevents
  // endless recursion.
  if (depth_ > 0) return "a walkthrough cannot solve";
  // A player first puts away what stands before the door: a panel, an ad, the
  // keypad left open after a wrong code.
  if (!ClearTheWay(*game)) return "the door on screen never came free";
  std::string walkthrough, code;
  if (!game->DoorWalkthrough(walkthrough, code)) return "no door on screen";
  const ParsedScript steps = ParseScript(walkthrough);
  if (steps.error)
    return "walkthrough line " + std::to_string(steps.error->first) + ": " + steps.error->second;
  // Marks that a walkthrough is running. Both ways out of the loop must lower it again, or later
  // solve and monkey commands would be refused.
  ++depth_;
  for (const ScriptLine& step : steps.lines) {
    std::string why = Execute(step);
    if (!why.empty()) {
      --depth_;
      return "walkthrough line " + std::to_string(step.number) + ": " + why;
    }
  }
  --depth_;
  if (std::string why = Press(code); !why.empty()) return why;
  // Up to 300 frames, leaving early once the door opens; the test after it tells an open door from
  // a timeout.
  for (int i = Frames(kDoorOpenLimit); i > 0 && !game->DoorOpened(); --i) hooks_.frame();
  if (!game->DoorOpened()) return "the door did not open to " + code;
  return ClearTheWay(*game) ? "" : "the next door did not come";
}

// Plays random events and checks the game after each. The order matters: exceptions first, then
// logged errors, then a restart if the game quit, and last the saved state, which is read from the
// new engine after a restart.
std::string ScriptRunner::RunMonkey(long events, std::uint64_t seed) {
  if (depth_ > 0) return "a walkthrough cannot run the monkey";
  GameHooks* game = engine_->services().gameHooks();
  if (!game) return "this game has no doors";
  const ErrorTally errors;
  MonkeyWatch watch(engine_->buildScenes(), game->CoinPayments(), game->CoinCharges());
  // Takes the state as it is now, so coins and levels gained by earlier script commands are not
  // counted as a change made by the first event.
  watch.Begin(game->ReadSavedState());
  Monkey monkey(seed);
  int restarts = 0;
  for (long i = 0; i < events; ++i) {
    const MonkeyEvent e = monkey.Next();
    // Names the seed and the index, counted from 0, as in "monkey 7, event 41 (drag): ...".
    // Running `monkey 42 7` from the same starting state draws the same events up to that one.
    const auto fail = [&](const std::string& why) {
      return "monkey " + std::to_string(seed) + ", event " + std::to_string(i) + " (" +
             KindName(e.kind) + "): " + why;
    };
    try {
      Perform(e);
    } catch (const std::exception& ex) {
      return fail(std::string("threw: ") + ex.what());
    }
    if (errors.count() > 0) return fail("logged an error: " + errors.last());
    if (engine_->quitRequested()) {
      if (!hooks_.restart) break;
      // Hooks belong to the engine they came from, so `game` must be fetched again along with it.
      // `watch` is kept on purpose: progress and coins have to survive the restart as well.
      engine_ = hooks_.restart();
      game = engine_->services().gameHooks();
      ++restarts;
    }
    if (std::string why = watch.Check(game->ReadSavedState(), engine_->activeScene().name());
        !why.empty()) {
      return fail(why);
    }
  }
  out_ << "monkey " << seed << ": " << events << " events, " << restarts << " restarts, "
       << watch.scenesReached().size() << " scenes, " << watch.doorsReached().size()
       << " doors\n  scenes:";
  for (const std::string& s : watch.scenesReached()) out_ << " \"" << s << "\"";
  out_ << "\n  doors:";
  for (int d : watch.doorsReached()) out_ << " " << d;
  out_ << "\n";
  return "";
}

// Carries out one event. The input reference can be held throughout because the engine is replaced
// in RunMonkey, after this returns.
void ScriptRunner::Perform(const MonkeyEvent& e) {
  Input& input = engine_->services().input();
  using Kind = MonkeyEvent::Kind;
  switch (e.kind) {
    case Kind::Tap:
      TapAt(e.at);
      break;
    case Kind::TapControl:
      TapSomeControl(e.pick);
      break;
    case Kind::Drag: {
      const int steps = std::max(1, Frames(e.seconds));
      input.PointerDown(e.at);
      hooks_.frame();
      // A quit cuts the moves short, but the finger is still lifted below, so each press gets its
      // release.
      for (int i = 1; i <= steps && !engine_->quitRequested(); ++i) {
        input.PointerMove(e.at + e.by * (static_cast<float>(i) / static_cast<float>(steps)));
        hooks_.frame();
      }
      input.PointerUp(e.at + e.by);
      hooks_.frame();
      break;
    }
    case Kind::Back:
      input.BackKey();
      hooks_.frame();
      break;
    case Kind::Digit:
      input.DigitKey(e.digit);
      hooks_.frame();
      break;
    case Kind::Tilt:
      input.SetAcceleration(e.tilt);
      hooks_.frame();
      break;
    case Kind::Shake: {
      // The reading is put back after the shake, so an earlier tilt stays in force. In between, x
      // swings from -2.5 to 2.5 and back for 8 frames.
      const Vec3 before = input.acceleration();
      for (int i = 0; i < kShakeFrames && !engine_->quitRequested(); ++i) {
        input.SetAcceleration({i % 2 ? kShakeG : -kShakeG, 0, -1});
        hooks_.frame();
      }
      input.SetAcceleration(before);
      break;
    }
    case Kind::Away:
      engine_->SetPaused(true);
      // The frames of this wait run while the game is paused; the one after resuming lets it react
      // to coming back.
      Wait(e.seconds);
      engine_->SetPaused(false);
      hooks_.frame();
      break;
    case Kind::Wait:
      Wait(e.seconds);
      break;
  }
}

// Touches a bare point with no check of what lies there, so random taps may hit nothing.
void ScriptRunner::TapAt(Vec2 screen) {
  Input& input = engine_->services().input();
  input.PointerDown(screen);
  hooks_.frame();
  input.PointerUp(screen);
  hooks_.frame();
}

// A tap on one of the controls a finger could reach now, chosen by `pick`.
void ScriptRunner::TapSomeControl(double pick) {
  std::vector<Button*> buttons;
  engine_->FindObjectsOfType(buttons);
  std::vector<Vec2> reachable;
  for (const Button* b : buttons) {
    Vec2 screen;
    // The path is empty because the message is thrown away; what counts is whether there is one.
    if (b->isActiveAndEnabled() && ControlCentre(b->gameObject(), "", screen).empty())
      reachable.push_back(screen);
  }
  // A frame passes even with nothing to tap, so the event still moves the game on.
  if (reachable.empty()) return hooks_.frame();
  // Scales `pick` to an index: with 5 controls, 0.5 gives 2 and 0.99 gives 4. The upper bound
  // keeps the index valid even if the product reaches the size.
  const auto i = std::min(reachable.size() - 1,
                          static_cast<std::size_t>(pick * static_cast<double>(reachable.size())));
  TapAt(reachable[i]);
}

// Polls for up to 3600 passes and tries to dismiss something on every 15th, starting with the
// 15th, which gives panels a quarter of a second to change between taps. A pass that taps takes
// extra frames, since Tap steps its own, so the limit can last somewhat longer than 60 s.
bool ScriptRunner::ClearTheWay(GameHooks& game) {
  const int every = Frames(kDismissEvery);
  for (int i = 0; i < Frames(kNextDoorLimit); ++i) {
    if (game.ReadyForNextDoor()) return true;
    if (i % every == every - 1) TapFirstReachable(game);
    hooks_.frame();
  }
  return false;
}

// Tries the dismiss paths in the game's order and the keypad closer last. It stops after one tap,
// since that tap may change what is on screen and make the remaining paths out of date.
void ScriptRunner::TapFirstReachable(GameHooks& game) {
  std::vector<std::string> paths = game.DismissPaths();
  if (std::string closer = game.KeypadCloserPath(); !closer.empty()) paths.push_back(closer);
  for (const std::string& path : paths) {
    Vec2 unused;
    if (ControlCentre(path, unused).empty()) {
      Tap(path);
      return;
    }
  }
}

// The value is parsed in full before anything is stored, so a bad one leaves the old preference as
// it was.
std::string ScriptRunner::SetPref(const std::string& key, const std::string& type,
                                  const std::string& value) {
  PrefsStore& prefs = engine_->services().prefs();
  double number = 0;
  int whole = 0;
  if (type == "int") {
    if (!ParseInt(value, whole)) return "not an int: " + value;
    prefs.SetInt(key, whole);
  } else if (type == "float") {
    if (!ParseNumber(value, number)) return "not a float: " + value;
    prefs.SetFloat(key, static_cast<float>(number));
  } else if (type == "string") {
    prefs.SetString(key, value);
  } else {
    return "the type is int, float or string, not " + type;
  }
  return "";
}

std::string ScriptRunner::ExpectPref(const std::string& key, const std::string& value) {
  const auto stored = engine_->services().prefs().Get(key);
  // The word `absent` is reserved: it asks that the key be missing and is not compared with a
  // stored string.
  if (value == "absent") return stored ? Quote(key) + " is present" : "";
  if (!stored) return Quote(key) + " is absent, not " + value;
  std::ostringstream shown;
  std::visit([&shown](const auto& v) { shown << v; }, *stored);
  // Strings must match exactly, so a stored "1.0" does not equal 1. Numbers are compared by value
  // below, where a stored 1 does match 1.0.
  if (const auto* s = std::get_if<std::string>(&*stored)) {
    return *s == value ? "" : Quote(key) + " holds " + Quote(*s) + ", not " + Quote(value);
  }
  double expected = 0;
  if (!ParseNumber(value, expected)) return Quote(key) + " holds " + shown.str() + ", not " + value;
  const double held =
      std::holds_alternative<int>(*stored) ? std::get<int>(*stored) : std::get<float>(*stored);
  // Floats are stored in single precision: compare at that precision.
  const bool same = std::fabs(held - expected) <= 1e-5 * std::max(1.0, std::fabs(expected));
  return same ? "" : Quote(key) + " holds " + shown.str() + ", not " + value;
}

// Does not ask whether the object is active, so hidden labels can be checked too; the text must
// match exactly.
std::string ScriptRunner::ExpectText(const std::string& path, const std::string& text) {
  const GameObject* g = Lookup(*engine_, path);
  if (!g) return "no object at " + path;
  const Text* label = LabelOf(*g);
  if (!label) return path + " has no label";
  return label->text == text ? "" : path + " reads " + Quote(label->text) + ", not " + Quote(text);
}

// Prints the object, then its children two spaces further in. The mark reflects the object's own
// switch, so a child of an inactive parent is not marked unless it is switched off itself.
void ScriptRunner::Tree(const GameObject& obj, int depth) {
  out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << obj.name();
  if (!obj.activeSelf()) out_ << " (inactive)";
  if (const Text* t = obj.GetComponent<Text>()) out_ << " " << Quote(t->text);
  out_ << "\n";
  for (std::size_t i = 0; i < obj.childCount(); ++i) Tree(*obj.child(i), depth + 1);
}

}  // namespace zv
