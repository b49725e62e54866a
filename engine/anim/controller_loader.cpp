/*
 * Builds a controller from its JSON file and checks every item as it is read. The reader goes
 * through parameters, clips, states, default state and transitions in that order, because later
 * parts name earlier ones and store the index found. Before reading an item it records its place
 * in the load context, for the error message. The code after each check relies on Fail not
 * returning: values are used at once without a second test.
 */
#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/load_context.hpp"

namespace zv {

namespace {
using Json = nlohmann::json;
using Kind = AnimatorParameter::Kind;
using Test = AnimatorCondition::Test;

// Turns a misspelt key such as "lenght" into an error where it would otherwise be ignored. Callers
// make sure first that `j` is an object, because key() works on object iterators only. Required
// keys left out are not noticed here; the readers test for those.
void CheckKeys(const Json& j, std::initializer_list<std::string_view> allowed, LoadContext& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
      ctx.Fail("unknown key '" + it.key() + "'");
}

void ExpectObject(const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected an object");
}

// Names joined by '/', each non-empty and none a relative step: the animator
// looks paths up among its own descendants only.
bool ValidTrackPath(std::string_view path) {
  if (path.empty()) return true;
  // "Leaf/Left" is cut at 4 into "Leaf", then from 5 into "Left", and passes. "Leaf/" leaves an
  // empty name after the slash and fails, as does a leading slash.
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    // With no slash left, npos - start is still at least as long as the rest, and substr stops at
    // the end of the text.
    const std::string_view name = path.substr(start, slash - start);
    if (name.empty() || name == "." || name == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

// Whole numbers are accepted as well, and so is 0, where keys and events at the start of a clip
// sit.
float Seconds(const Json& j, LoadContext& ctx) {
  if (!j.is_number() || j.get<float>() < 0) ctx.Fail("expected a time in seconds, not negative");
  return j.get<float>();
}

// Appends to the controller it is given, so it is meant for one Read into an empty one. It holds
// references only: the context and the controller must outlive it.
class ControllerReader {
 public:
  ControllerReader(LoadContext& ctx, AnimatorController& out) : ctx_(ctx), out_(out) {}

  void Read(const Json& doc) {
    ExpectObject(doc, ctx_);
    CheckKeys(doc, {"parameters", "clips", "states", "defaultState", "transitions"}, ctx_);
    if (doc.contains("parameters")) ReadParameters(doc["parameters"]);
    if (doc.contains("clips")) ReadClips(doc["clips"]);
    // These two get the whole document because a missing key matters to them: "states" is
    // required, and "defaultState" may be left out only with a single state.
    ReadStates(doc);
    ReadDefaultState(doc);
    if (doc.contains("transitions")) ReadTransitions(doc["transitions"]);
  }

 private:
  void At(const std::string& item) { ctx_.Enter("", item); }

  void ReadParameters(const Json& params) {
    At("parameters");
    ExpectObject(params, ctx_);
    // nlohmann::json keeps object keys sorted, so parameter indices follow the names and not the
    // order in the file. Conditions find their parameter by name, so this does not affect them.
    for (auto it = params.begin(); it != params.end(); ++it) {
      At("parameter '" + it.key() + "'");
      AnimatorParameter p{Kind::Bool, it.key(), 0};
      // The JSON type decides the kind: false makes a bool and 0 an int, while 0.0 is a
      // floating-point number to the parser and fails.
      if (it->is_boolean()) {
        p.defaultValue = it->get<bool>() ? 1 : 0;
      } else if (it->is_number_integer()) {
        p.kind = Kind::Int;
        p.defaultValue = it->get<int>();
      } else if (*it == "trigger") {
        p.kind = Kind::Trigger;
      } else {
        ctx_.Fail("expected true/false (a bool), a whole number (an int) or \"trigger\"");
      }
      out_.parameters.push_back(std::move(p));
    }
  }

  void ReadClips(const Json& clips) {
    At("clips");
    ExpectObject(clips, ctx_);
    for (auto it = clips.begin(); it != clips.end(); ++it)
      out_.clips.push_back(ReadClip(*it, it.key(), "clip '" + it.key() + "'", false));
  }

  // Reads a clip from "clips" or one written inside a state. `name` is the key or the state's
  // name, and only an inline clip may replace it with a "name" of its own; for the others
  // CheckKeys refuses that key.
  AnimationClip ReadClip(const Json& j, std::string name, const std::string& where, bool inlined) {
    At(where);
    ExpectObject(j, ctx_);
    if (inlined)
      CheckKeys(j, {"name", "length", "loop", "tracks", "events"}, ctx_);
    else
      CheckKeys(j, {"length", "loop", "tracks", "events"}, ctx_);
    AnimationClip clip;
    clip.name = std::move(name);
    if (j.contains("name")) {
      if (!j["name"].is_string()) ctx_.Fail("\"name\" must be a string");
      clip.name = j["name"].get<std::string>();
    }
    if (j.contains("loop")) {
      if (!j["loop"].is_boolean()) ctx_.Fail("\"loop\" must be true or false");
      clip.loop = j["loop"].get<bool>();
    }
    if (j.contains("tracks")) {
      if (!j["tracks"].is_array()) ctx_.Fail("\"tracks\" must be a list");
      for (std::size_t i = 0; i < j["tracks"].size(); ++i)
        clip.tracks.push_back(ReadTrack(j["tracks"][i], where + " track " + std::to_string(i + 1)));
    }
    if (j.contains("events")) {
      // Reading the tracks moved the recorded place to the last of them, so it goes back to the
      // clip before the clip's own checks.
      At(where);
      if (!j["events"].is_array()) ctx_.Fail("\"events\" must be a list");
      for (std::size_t i = 0; i < j["events"].size(); ++i)
        clip.events.push_back(ReadEvent(j["events"][i], where + " event " + std::to_string(i + 1)));
      // Events may be written in any order, but CheckWithinLength takes the last as the latest,
      // and playback calls them in list order. The stable sort keeps events at the same time in
      // file order.
      std::stable_sort(clip.events.begin(), clip.events.end(),
                       [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    At(where);
    // Comes after the tracks and events because the default is taken from them: a last key at 0.5
    // and an event at 0.6 give 0.6. A clip with neither gets length 0.
    clip.length = j.contains("length") ? Seconds(j["length"], ctx_) : LatestTime(clip);
    CheckWithinLength(clip, where);
    return clip;
  }

  static float LatestTime(const AnimationClip& clip) {
    float latest = 0;
    // back() needs a key to be there and to be the latest; ReadKeys sees to both by refusing an
    // empty list and keys out of order.
    for (const auto& t : clip.tracks) latest = std::max(latest, t.keys.back().time);
    for (const auto& e : clip.events) latest = std::max(latest, e.time);
    return latest;
  }

  void CheckWithinLength(const AnimationClip& clip, const std::string& where) {
    // Only the last key needs a look, since keys are in time order. With a length of 0.5, a key at
    // 0.5 passes and one at 0.6 fails.
    for (std::size_t i = 0; i < clip.tracks.size(); ++i)
      if (clip.tracks[i].keys.back().time > clip.length) {
        At(where + " track " + std::to_string(i + 1));
        ctx_.Fail("a key lies beyond the clip's length");
      }
    if (!clip.events.empty() && clip.events.back().time > clip.length) {
      At(where);
      ctx_.Fail("an event lies beyond the clip's length");
    }
  }

  Track ReadTrack(const Json& j, const std::string& where) {
    At(where);
    ExpectObject(j, ctx_);
    CheckKeys(j, {"path", "property", "interpolation", "keys"}, ctx_);
    Track track;
    if (j.contains("path")) {
      if (!j["path"].is_string()) ctx_.Fail("\"path\" must be a string");
      track.path = j["path"].get<std::string>();
      if (!ValidTrackPath(track.path))
        ctx_.Fail("bad path '" + track.path + "': names joined by '/', none empty, '.' or '..'");
    }
    if (!j.contains("property") || !j["property"].is_string())
      ctx_.Fail("a track needs a \"property\"");
    const std::string prop = j["property"].get<std::string>();
    const auto property = PropertyFromName(prop);
    if (!property) ctx_.Fail("unknown property '" + prop + "'");
    track.property = *property;
    if (j.contains("interpolation")) track.interpolation = ReadInterpolation(j["interpolation"]);
    // The property must be set by now, because ReadTrackValue is told which one the values are
    // for.
    ReadKeys(j, track);
    return track;
  }

  Interpolation ReadInterpolation(const Json& j) {
    if (!j.is_string()) ctx_.Fail("\"interpolation\" must be a name");
    const std::string name = j.get<std::string>();
    if (name == "linear") return {};
    if (name == "step") return {Interpolation::Kind::Step};
    const auto ease = EaseFromName(name);
    if (!ease) ctx_.Fail("unknown interpolation '" + name + "': linear, step or an ease name");
    return {Interpolation::Kind::Eased, *ease};
  }

  void ReadKeys(const Json& j, Track& track) {
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
      ctx_.Fail("a track needs \"keys\": [[time, value], ...]");
    for (const Json& k : j["keys"]) {
      if (!k.is_array() || k.size() != 2) ctx_.Fail("a key is [time, value]");
      Keyframe key{Seconds(k[0], ctx_), ReadTrackValue(track.property, k[1], ctx_)};
      // Equal times pass and make a jump: with keys [0, 0], [0.5, 0] and [0.5, 1], Sample gives 0
      // up to 0.5 and 1 from there on.
      if (!track.keys.empty() && key.time < track.keys.back().time)
        ctx_.Fail("keys must be in time order");
      track.keys.push_back(key);
    }
  }

  ClipEvent ReadEvent(const Json& j, const std::string& where) {
    At(where);
    ExpectObject(j, ctx_);
    CheckKeys(j, {"time", "op", "arg"}, ctx_);
    ClipEvent e;
    if (!j.contains("time")) ctx_.Fail("an event needs a \"time\"");
    e.time = Seconds(j["time"], ctx_);
    if (!j.contains("op") || !j["op"].is_string() || j["op"].get<std::string>().empty())
      ctx_.Fail("an event needs an \"op\" name");
    e.op = j["op"].get<std::string>();
    if (j.contains("arg")) {
      const Json& a = j["arg"];
      // The whole-number test must come before is_number, which is true for both sorts: 1 becomes
      // an int and 1.5 a float. Without "arg" the event keeps a default OpArg.
      if (a.is_boolean())
        e.arg = a.get<bool>();
      else if (a.is_number_integer())
        e.arg = a.get<int>();
      else if (a.is_number())
        e.arg = a.get<float>();
      else if (a.is_string())
        e.arg = a.get<std::string>();
      else
        ctx_.Fail("\"arg\" must be a number, a string or true/false");
    }
    return e;
  }

  void ReadStates(const Json& doc) {
    At("states");
    if (!doc.contains("states") || !doc["states"].is_object() || doc["states"].empty())
      ctx_.Fail("a controller needs \"states\": {name: {...}, ...}");
    const Json& states = doc["states"];
    // States come sorted by name too, so index 0 is the first by name and not the first written.
    for (auto it = states.begin(); it != states.end(); ++it) {
      const std::string where = "state '" + it.key() + "'";
      At(where);
      ExpectObject(*it, ctx_);
      CheckKeys(*it, {"clip", "speed"}, ctx_);
      AnimatorState state{it.key(), -1, 1};
      if (it->contains("speed")) {
        const Json& s = (*it)["speed"];
        // A speed of 0 is allowed; the state then stays at time 0.
        if (!s.is_number() || s.get<float>() < 0)
          ctx_.Fail("\"speed\" must be a number, not negative");
        state.speed = s.get<float>();
      }
      if (it->contains("clip")) state.clip = ClipIndex((*it)["clip"], it.key(), where);
      out_.states.push_back(std::move(state));
    }
  }

  int ClipIndex(const Json& j, const std::string& stateName, const std::string& where) {
    if (j.is_object()) {
      // Inline clips go behind those already read, so the indices given to earlier states stay
      // valid.
      out_.clips.push_back(ReadClip(j, stateName, where + " clip", true));
      return static_cast<int>(out_.clips.size()) - 1;
    }
    if (!j.is_string()) ctx_.Fail("\"clip\" must be a clip name or a clip");
    const std::string name = j.get<std::string>();
    // The first match wins. Clips from "clips" stand in front, so they come before an inline clip
    // of the same name; an inline clip of a state read earlier can be found by its name as well.
    for (std::size_t i = 0; i < out_.clips.size(); ++i)
      if (out_.clips[i].name == name) return static_cast<int>(i);
    ctx_.Fail("unknown clip '" + name + "'");
  }

  void ReadDefaultState(const Json& doc) {
    At("defaultState");
    if (!doc.contains("defaultState")) {
      // With exactly one state, defaultState keeps its initial 0, which is that state's index.
      if (out_.states.size() != 1) ctx_.Fail("a controller with several states needs one named");
      return;
    }
    out_.defaultState = StateIndex(doc["defaultState"], false);
  }

  int StateIndex(const Json& j, bool anyAllowed) {
    if (!j.is_string()) ctx_.Fail("expected a state name");
    const std::string name = j.get<std::string>();
    // The word is taken before the state names are searched, so a state called "any" cannot be
    // named as a transition's source. As a target, "any" is looked up like other names.
    if (anyAllowed && name == "any") return AnimatorTransition::kAnyState;
    const int index = out_.FindState(name);
    if (index < 0) ctx_.Fail("unknown state '" + name + "'");
    return index;
  }

  void ReadTransitions(const Json& list) {
    At("transitions");
    if (!list.is_array()) ctx_.Fail("expected a list");
    // List order is kept, because TakeTransition takes the first transition that is open. Messages
    // count from 1.
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string where = "transition " + std::to_string(i + 1);
      const Json& j = list[i];
      At(where);
      ExpectObject(j, ctx_);
      CheckKeys(j, {"from", "to", "conditions", "afterEnd"}, ctx_);
      if (!j.contains("from") || !j.contains("to"))
        ctx_.Fail("a transition needs \"from\" and \"to\"");
      AnimatorTransition t;
      t.from = StateIndex(j["from"], true);
      t.to = StateIndex(j["to"], false);
      if (j.contains("afterEnd")) {
        if (!j["afterEnd"].is_boolean()) ctx_.Fail("\"afterEnd\" must be true or false");
        t.afterEnd = j["afterEnd"].get<bool>();
      }
      // A transition without conditions keeps an empty list, which ConditionsHold accepts: it is
      // taken at the first chance, or with afterEnd once the clip has played through.
      if (j.contains("conditions")) {
        if (!j["conditions"].is_array()) ctx_.Fail("\"conditions\" must be a list");
        for (std::size_t c = 0; c < j["conditions"].size(); ++c)
          t.conditions.push_back(
              ReadCondition(j["conditions"][c], where + " condition " + std::to_string(c + 1)));
      }
      out_.transitions.push_back(std::move(t));
    }
  }

  AnimatorCondition ReadCondition(const Json& j, const std::string& where) {
    At(where);
    ExpectObject(j, ctx_);
    CheckKeys(j, {"param", "equals", "notEquals", "greater", "less"}, ctx_);
    if (!j.contains("param") || !j["param"].is_string()) ctx_.Fail("a condition needs a \"param\"");
    const std::string name = j["param"].get<std::string>();
    AnimatorCondition c;
    c.param = out_.FindParameter(name);
    if (c.param < 0) ctx_.Fail("unknown parameter '" + name + "'");
    const Kind kind = out_.parameters[static_cast<std::size_t>(c.param)].kind;
    // "param" is known to be there and other keys are known to be tests, so the size tells the
    // form: one key is a bare trigger, two are a parameter and its test.
    if (j.size() == 1) {
      if (kind != Kind::Trigger) ctx_.Fail("a condition on '" + name + "' needs a test");
      c.test = Test::TriggerSet;
      return c;
    }
    if (j.size() > 2) ctx_.Fail("a condition has one test");
    if (kind == Kind::Trigger) ctx_.Fail("a condition on trigger '" + name + "' takes no test");
    // One key besides "param" is left, in either position. {"param": "stage", "greater": 2}
    // becomes Test::Greater with value 2.
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "param") continue;
      c.test = it.key() == "equals"      ? Test::Equals
               : it.key() == "notEquals" ? Test::NotEquals
               : it.key() == "greater"   ? Test::Greater
                                         : Test::Less;
      c.value = TestValue(*it, kind, c.test, name);
    }
    return c;
  }

  // Gives the value in the form params_ holds, with bools as 0 or 1, so that ConditionsHold can
  // compare plain ints. Greater and less are refused for bools, and triggers have been turned away
  // by the caller.
  int TestValue(const Json& v, Kind kind, Test test, const std::string& name) {
    if (kind == Kind::Bool) {
      if (test == Test::Greater || test == Test::Less)
        ctx_.Fail("bool '" + name + "' is tested with equals or notEquals");
      if (!v.is_boolean()) ctx_.Fail("bool '" + name + "' is compared with true or false");
      return v.get<bool>() ? 1 : 0;
    }
    if (!v.is_number_integer()) ctx_.Fail("int '" + name + "' is compared with a whole number");
    return v.get<int>();
  }

  LoadContext& ctx_;
  AnimatorController& out_;
};

Json ReadDocument(const std::filesystem::path& file, LoadContext& ctx) {
  std::ifstream in(file);
  if (!in) ctx.Fail("file not found");
  std::stringstream text;
  text << in.rdbuf();
  // A syntax error is passed on through the context, so that it is reported like the other load
  // failures, with the parser's message attached.
  try {
    return Json::parse(text.str());
  } catch (const Json::parse_error& e) {
    ctx.Fail(std::string("not valid JSON: ") + e.what());
  }
}
}  // namespace

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& name,
                                                                 const LoadContext& from) {
  const std::string shown = "animations/" + name + ".json";
  // Takes the folder, templates and registry from `from` but carries this file's name, so that
  // errors point here and not at the file that asked for the controller.
  LoadContext ctx(shown, from.assets(), from.templates(), from.registry());
  // The name becomes part of a file path. The test refuses two dots in a row anywhere, so "a..b"
  // fails too, while "doors/front" may name a file in a subfolder.
  if (name.empty() || name.find("..") != std::string::npos)
    ctx.Fail("a controller name may not be empty or leave the folder");
  const Json doc = ReadDocument(from.assets() / "animations" / (name + ".json"), ctx);
  auto controller = std::make_shared<AnimatorController>();
  controller->name = name;
  ControllerReader(ctx, *controller).Read(doc);
  return controller;
}

}  // namespace zv
