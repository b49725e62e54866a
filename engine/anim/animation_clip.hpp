#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/track_property.hpp"
#include "engine/core/registry.hpp"
#include "engine/tween/ease.hpp"

namespace zv {

struct Keyframe {
  float time = 0;
  TrackValue value{};
};

// How a track moves between two keys: straight, eased, or holding the earlier
// key until the next one is reached.
struct Interpolation {
  enum class Kind { Linear, Eased, Step } kind = Kind::Linear;
  Ease ease = Ease::Linear;
};

// One animated property of one object, found by a path relative to the
// animator's object ("" for the object itself, "Leaf/Left" for a descendant).
struct Track {
  std::string path;
  TrackProperty property = TrackProperty::Position;
  Interpolation interpolation;
  std::vector<Keyframe> keys;  // at least one, in time order
};

// An operation called on the animator object's components when playback passes `time`.
struct ClipEvent {
  float time = 0;
  std::string op;
  OpArg arg;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;  // in time order
};

// The track's value at `time` seconds into its clip: the first key's value
// before it, the last key's after it.
TrackValue Sample(const Track& track, float time);

// Where in the clip playback stands after `elapsed` seconds: wrapped when the
// clip loops, held at its end when it does not.
float ClipTimeAt(const AnimationClip& clip, double elapsed);

// Calls `fn` for every event playback passes going from `from` seconds
// (exclusive; negative for the very start, so events at 0 fire) to `to`
// seconds (inclusive), once per loop passed. Stops when `fn` returns false.
void ForEachEventPassed(const AnimationClip& clip, double from, double to,
                        const std::function<bool(const ClipEvent&)>& fn);

}  // namespace zv
