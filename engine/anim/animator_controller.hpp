#pragma once

// An animator controller: the states an Animator plays, its parameters and the
// transitions between states. Read from assets/animations/<name>.json:
//
// {
//   "parameters": {"open": false, "stage": 0, "shake": "trigger"},
//   "clips": {
//     "DoorOpen": {
//       "length": 0.5, "loop": false,
//       "tracks": [
//         {"path": "Leaf/Left", "property": "rotation", "interpolation": "OutQuad",
//          "keys": [[0, 0], [0.5, -90]]},
//         {"path": "Glow", "property": "active", "keys": [[0, false], [0.25, true]]}
//       ],
//       "events": [{"time": 0.5, "op": "OnDoorOpened", "arg": 1}]
//     }
//   },
//   "states": {
//     "Closed": {},
//     "Open": {"clip": "DoorOpen", "speed": 1},
//     "Wobble": {"clip": {"length": 0.2, "loop": true, "tracks": [...]}}
//   },
//   "defaultState": "Closed",
//   "transitions": [
//     {"from": "Closed", "to": "Open", "conditions": [{"param": "open", "equals": true}]},
//     {"from": "any", "to": "Wobble", "conditions": [{"param": "shake"}]},
//     {"from": "Wobble", "to": "Closed", "afterEnd": true}
//   ]
// }
//
// - A parameter's default gives its kind: true/false a bool, a whole number an
//   int, "trigger" a trigger (set by SetTrigger, spent by the transition it fires).
// - A state's "clip" names a clip of "clips" or holds one inline (named after
//   its "name", else after the state); a state without one animates nothing.
//   "speed" (default 1, not negative) scales the state's playback.
// - A clip's "length" defaults to its latest key or event; "loop" to false.
//   A clip that does not loop holds its last frame.
// - A track's "path" is relative to the animator's object: "" is the object
//   itself, "a/b" a descendant; "property" is one of position, rotation, scale,
//   color, alpha, active, sizeDelta, fillAmount; "keys" are [time, value] pairs
//   in time order; "interpolation" is "linear" (the default), "step" or an
//   ease name ("OutQuad", ...), applied between each pair of keys.
// - An event calls "op" (with "arg": a number, string or bool, if given) on the
//   first component of the animator's object that has it, each time playback
//   passes "time".
// - "defaultState" may be left out when there is one state only.
// - Transitions are tried in file order, one per frame at most; "from" is a
//   state or "any" (which never re-enters the state already playing).
//   Conditions: {"param", "equals"|"notEquals": value} for bools and ints,
//   {"param", "greater"|"less": n} for ints, {"param"} alone for a trigger.
//   "afterEnd": true also waits until the state has played its clip once.
//
// Unknown keys, states, parameters, properties, ease names and malformed paths
// are load errors naming the file and the item.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace zv {

struct AnimatorParameter {
  enum class Kind { Bool, Int, Trigger } kind = Kind::Bool;
  std::string name;
  int defaultValue = 0;  // bools and triggers as 0 or 1
};

struct AnimatorCondition {
  enum class Test { Equals, NotEquals, Greater, Less, TriggerSet } test = Test::Equals;
  int param = 0;  // index into the controller's parameters
  int value = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // a state index, or kAnyState
  int to = 0;
  bool afterEnd = false;
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // index into the controller's clips; -1 for a state that animates nothing
  float speed = 1;
};

struct AnimatorController {
  std::string name;  // the asset name
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  int FindState(const std::string& stateName) const;
  int FindParameter(const std::string& paramName) const;
  const AnimationClip* ClipOf(int state) const;
};

class LoadContext;

// Reads assets/animations/<name>.json; failures are LoadErrors naming that file.
// `from` is the file being loaded that names the controller.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& name,
                                                                 const LoadContext& from);

}  // namespace zv
