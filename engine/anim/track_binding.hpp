#pragma once

#include "engine/anim/animation_clip.hpp"
#include "engine/core/object.hpp"

namespace zv {

class GameObject;
class Graphic;

// What one track animates, found once when its state is entered. References
// go empty when their objects die, and the track then does nothing.
struct TrackTarget {
  Ref<GameObject> object;
  Ref<Graphic> graphic;  // for colour, alpha and fill tracks
};

// Looks the track's object (and component) up under `root`. A path or
// component that is not there leaves the target empty, with one debug line.
TrackTarget BindTrack(GameObject& root, const Track& track, const AnimationClip& clip);

void ApplyTrack(const TrackTarget& target, TrackProperty property, const TrackValue& value);

}  // namespace zv
