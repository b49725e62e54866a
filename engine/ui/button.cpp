#include "engine/ui/button.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/event_system.hpp"

namespace zv {

void Button::Describe(FieldSet& f) {
  f.field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .field("onPress", &Button::onPress)
      .field("onRelease", &Button::onRelease)
      .field("targetGraphic", &Button::targetGraphic)
      .field("normalColor", &Button::normalColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor)
      .field("pressedPicture", &Button::pressedPicture)
      .field("disabledPicture", &Button::disabledPicture);
}

Graphic* Button::target() const {
  return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
}

void Button::OnPointerEnter(const PointerEvent&) {
  over_ = true;
  ShowLook(false);
}

void Button::OnPointerExit(const PointerEvent&) {
  over_ = false;
  ShowLook(false);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  held_ = true;
  engine().services().events().SetSelected(&gameObject());
  ShowLook(false);
  onPress.Invoke(engine());
}

void Button::OnPointerUp(const PointerEvent&) {
  const bool wasHeld = held_;
  held_ = false;
  ShowLook(false);
  // Only a press this button saw is released: the one that pressed it is
  // the tapped control again for the release.
  if (!wasHeld || onRelease.empty()) return;
  engine().services().events().SetSelected(&gameObject());
  onRelease.Invoke(engine());
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke(engine());
  // A listener may add listeners or destroy this button: call a copy.
  const auto calls = listeners;
  for (const auto& fn : calls) engine().Guard(this, "click listener", fn);
}

void Button::OnEnable() {
  ShowLook(true);
}

// Scripts flip `interactable` directly; the look follows before the frame is drawn.
void Button::LateUpdate() {
  ShowLook(false);
}

// A switched-off button leaves its graphic as it found it.
void Button::OnDisable() {
  held_ = over_ = false;
  Apply(Look::Normal);
}

void Button::ShowLook(bool force) {
  const Look look = !interactable ? Look::Disabled : held_ && over_ ? Look::Pressed : Look::Normal;
  if (look != shown_ || force) Apply(look);
}

void Button::Apply(Look look) {
  shown_ = look;
  Graphic* g = target();
  if (!g) return;
  g->tint = look == Look::Disabled  ? disabledColor
            : look == Look::Pressed ? pressedColor
                                    : normalColor;
  // Only a button that swaps pictures touches the image's override.
  if (!pressedPicture && !disabledPicture) return;
  if (auto* image = dynamic_cast<Image*>(g))
    image->overridePicture = look == Look::Disabled  ? disabledPicture
                             : look == Look::Pressed ? pressedPicture
                                                     : PictureRef{};
}

}  // namespace zv
