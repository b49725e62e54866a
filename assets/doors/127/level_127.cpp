/*
 * Fly starts a flight and locks the group, and Release undoes both. Release is reached from Land
 * after the wait, or from OnDisable if the component goes off first; inFlight_ carries the flyer
 * between them and is null when none is up.
 */
#include "assets/doors/127/level_127.hpp"

#include <stdexcept>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {
namespace {

GameObject& ParentOf(const GameObject& obj) {
  GameObject* parent = obj.parent();
  if (!parent) throw std::runtime_error(obj.Path() + " has no parent to fly from");
  return *parent;
}

// Finds the group through the given flyer's parent, so locking and unlocking reach the same four
// children whichever one was tapped.
void SetFlyersInteractable(const GameObject& flyer, bool interactable) {
  const GameObject& group = ParentOf(flyer);
  for (int k = 0; k < Level127::kFlyers; ++k)
    kit::SetInteractable(kit::Child(group, k), interactable);
}

}  // namespace

void Level127::Describe(FieldSet& f) {
  f.op("Fly", &Level127::Fly);
}

void Level127::Fly() {
  GameObject& tapped = kit::TappedControl(engine());
  kit::AnimatorOf(tapped).SetBool(kFlyParam, true);
  SetFlyersInteractable(tapped, false);
  inFlight_ = &tapped;
  StartCoroutine(Land(&tapped));
}

Routine Level127::Land(Ref<GameObject> flyer) {
  co_await WaitForSeconds{kFlightSeconds};
  if (flyer) Release(*flyer);
}

void Level127::Release(GameObject& flyer) {
  SetFlyersInteractable(flyer, true);
  kit::AnimatorOf(flyer).SetBool(kFlyParam, false);
  // Cleared so that a later OnDisable does not release a flyer that has already landed.
  inFlight_ = nullptr;
}

void Level127::OnDisable() {
  if (inFlight_) Release(*inFlight_);
}

}  // namespace zv
