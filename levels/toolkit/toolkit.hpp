#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace zv {

class Animator;
class Button;
class Engine;
class GameObject;

// The words every level panel script is written in. A panel's references come
// from its scene data, so a missing object, child, component or a control that
// is not numbered is a fault of that data: these functions throw, which stops
// the operation at that point (the engine logs it and carries on with the
// frame), and what the operation did before stays done.
namespace kit {

// A control or piece whose name is not a decimal integer.
class NotANumber : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Show / hide: an inactive object, with everything under it, is neither drawn
// nor tappable.
void Show(GameObject& obj);
void Hide(GameObject& obj);
void SetShown(GameObject& obj, bool shown);
// Whether the object itself is shown (its parents may still hide it).
bool IsShown(const GameObject& obj);
inline void Show(const Ref<GameObject>& obj) {
  Show(*obj);
}
inline void Hide(const Ref<GameObject>& obj) {
  Hide(*obj);
}
inline void SetShown(const Ref<GameObject>& obj, bool shown) {
  SetShown(*obj, shown);
}

// Child k: the k-th direct child, counted from 0, in scene order.
GameObject& Child(const GameObject& obj, int k);
inline GameObject& Child(const Ref<GameObject>& obj, int k) {
  return Child(*obj, k);
}

// The tapped control: the user interface's current selection, which is the
// control whose tap is running the operation.
GameObject& TappedControl(Engine& engine);

// The number of an object: its whole name read as a decimal integer ("1", "12").
int NumberOf(const GameObject& obj);
inline int NumberOf(const Ref<GameObject>& obj) {
  return NumberOf(*obj);
}

// Play state S on A: restart `state` from its beginning at once. Nothing waits
// for the state to finish.
void PlayState(Animator& anim, const std::string& state);
inline void PlayState(const Ref<Animator>& anim, const std::string& state) {
  PlayState(*anim, state);
}
// The animation controller on an object itself.
Animator& AnimatorOf(const GameObject& obj);
// The name of the clip now playing on the controller ("" for none).
std::string PlayingClip(const Animator& anim);

// Disable / enable a control: it stays shown, but a disabled one ignores taps.
void Disable(GameObject& control);
void Enable(GameObject& control);
void SetInteractable(GameObject& control, bool interactable);
inline void Disable(const Ref<GameObject>& control) {
  Disable(*control);
}
inline void Enable(const Ref<GameObject>& control) {
  Enable(*control);
}

// Tint: set the colour of the object's image, usually one of the engine's
// named colours (Color::White(), Red(), Green(), Cyan(), Magenta(), Yellow()).
void Tint(GameObject& obj, Color color);
inline void Tint(const Ref<GameObject>& obj, Color color) {
  Tint(*obj, color);
}

// Drop the plank: play "PlankFall" on the panel's plank and show its door button.
inline constexpr const char* kPlankFall = "PlankFall";
void DropThePlank(Animator& plank, GameObject& doorButton);
inline void DropThePlank(const Ref<Animator>& plank, const Ref<GameObject>& doorButton) {
  DropThePlank(*plank, *doorButton);
}

}  // namespace kit
}  // namespace zv
