/*
 * Connects animation tracks to live objects in two steps. BindTrack does the path and component
 * lookups once and returns an empty target when something is missing; ApplyTrack then writes
 * values through that target without searching again. ApplyTrack relies on the target having been
 * bound for the same property, since the kind of component found depends on it.
 */
#include "engine/anim/track_binding.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

namespace {
TrackTarget Skip(const GameObject& root, const Track& track, const AnimationClip& clip,
                 const char* why) {
  spdlog::debug("animator on '{}': clip '{}' track '{}' {}: {}; skipped", root.Path(), clip.name,
                track.path, PropertyName(track.property), why);
  return {};
}
}  // namespace

TrackTarget BindTrack(GameObject& root, const Track& track, const AnimationClip& clip) {
  GameObject* obj = track.path.empty() ? &root : root.Find(track.path);
  if (!obj) return Skip(root, track, clip, "no object at that path");
  TrackTarget target{obj, nullptr};
  switch (track.property) {
    case TrackProperty::Color:
    case TrackProperty::Alpha:
      target.graphic = obj->GetComponent<Graphic>();
      if (!target.graphic) return Skip(root, track, clip, "the object has no Image or Text");
      break;
    case TrackProperty::FillAmount:
      // Asks for an Image rather than any Graphic, because ApplyTrack casts this pointer to Image
      // without checking its type.
      target.graphic = obj->GetComponent<Image>();
      if (!target.graphic) return Skip(root, track, clip, "the object has no Image");
      break;
    case TrackProperty::SizeDelta:
      // ApplyTrack calls rect() on the strength of this test.
      if (!obj->hasRect()) return Skip(root, track, clip, "the object has no rectangle");
      break;
    default:
      break;
  }
  return target;
}

void ApplyTrack(const TrackTarget& target, TrackProperty property, const TrackValue& v) {
  GameObject* obj = target.object.get();
  if (!obj) return;
  Graphic* graphic = target.graphic.get();
  switch (property) {
    case TrackProperty::Position:
      if (obj->hasRect()) {
        const Vec3 p = obj->localPosition();
        // Only z goes through the local position here; x and y are written back unchanged, then
        // set as the anchored position.
        obj->SetLocalPosition({p.x, p.y, v[2]});
        obj->SetAnchoredPosition({v[0], v[1]});
      } else {
        obj->SetLocalPosition({v[0], v[1], v[2]});
      }
      break;
    case TrackProperty::Rotation:
      obj->SetLocalRotation(v[0]);
      break;
    case TrackProperty::Scale:
      obj->SetLocalScale({v[0], v[1], v[2]});
      break;
    case TrackProperty::Color:
      if (graphic) graphic->color = {v[0], v[1], v[2], v[3]};
      break;
    case TrackProperty::Alpha:
      if (graphic) graphic->color.a = v[0];
      break;
    case TrackProperty::Active:
      // Splits the float at one half: 0.49 deactivates the object, 0.5 activates it.
      obj->SetActive(v[0] >= 0.5f);
      break;
    case TrackProperty::SizeDelta:
      obj->rect().sizeDelta = {v[0], v[1]};
      break;
    case TrackProperty::FillAmount:
      if (graphic) static_cast<Image*>(graphic)->fillAmount = v[0];
      break;
  }
}

}  // namespace zv
