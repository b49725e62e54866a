/*
 * Wraps engine lookups and switches in small functions that panel scripts call. Lookups return
 * references and throw when the object or component is absent, so callers need no null checks. The
 * functions that change a component look it up first, so a failed lookup leaves the object as it
 * was.
 */
#include "levels/toolkit/toolkit.hpp"

#include <charconv>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"

namespace zv::kit {

void Show(GameObject& obj) {
  obj.SetActive(true);
}
void Hide(GameObject& obj) {
  obj.SetActive(false);
}
void SetShown(GameObject& obj, bool shown) {
  obj.SetActive(shown);
}
bool IsShown(const GameObject& obj) {
  return obj.activeSelf();
}

GameObject& Child(const GameObject& obj, int k) {
  // A negative k is caught before the cast, which would turn it into a very large index.
  GameObject* c = k >= 0 ? obj.child(static_cast<std::size_t>(k)) : nullptr;
  if (!c) throw MissingReference("'" + obj.Path() + "' has no child " + std::to_string(k));
  return *c;
}

GameObject& TappedControl(Engine& engine) {
  // Reads the event system's selection at the moment of the call, so code that resumes after a
  // wait may find another control selected.
  GameObject* tapped = engine.services().events().currentSelected();
  if (!tapped) throw MissingReference("no control is selected");
  return *tapped;
}

int NumberOf(const GameObject& obj) {
  const std::string& name = obj.name();
  int n = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The parse must use up the whole name: "12" gives 12 and "-3" gives -3, while "12a", "+5", " 5"
  // and a number too large for int all throw.
  if (name.empty() || ec != std::errc{} || end != name.data() + name.size())
    throw NotANumber("'" + obj.Path() + "' is not named by a number");
  return n;
}

void PlayState(Animator& anim, const std::string& state) {
  anim.Play(state);
}

Animator& AnimatorOf(const GameObject& obj) {
  Animator* a = obj.GetComponent<Animator>();
  if (!a) throw MissingReference("'" + obj.Path() + "' has no animator");
  return *a;
}

std::string PlayingClip(const Animator& anim) {
  return anim.currentClipName();
}

void SetInteractable(GameObject& control, bool interactable) {
  Button* b = control.GetComponent<Button>();
  if (!b) throw MissingReference("'" + control.Path() + "' is not a button");
  // Sets only the button's own flag; the object's active state is separate and belongs to Show and
  // Hide.
  b->interactable = interactable;
}
void Disable(GameObject& control) {
  SetInteractable(control, false);
}
void Enable(GameObject& control) {
  SetInteractable(control, true);
}

void Tint(GameObject& obj, Color color) {
  Image* image = obj.GetComponent<Image>();
  if (!image) throw MissingReference("'" + obj.Path() + "' has no image");
  image->color = color;
}

void DropThePlank(Animator& plank, GameObject& doorButton) {
  PlayState(plank, kPlankFall);
  // The door button appears at once, without waiting for the plank to finish falling.
  Show(doorButton);
}

}  // namespace zv::kit
