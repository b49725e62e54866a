#pragma once

#include <functional>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/binding.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// A tappable control. A click runs `onClick` and then the listeners added by
// code; a button that is not interactable takes no clicks and shows its
// disabled look. Looks tint the target graphic and may swap its picture.
class Button : public Component {
 public:
  bool interactable = true;
  Binding onClick;
  // Run when the finger goes down on the button and when it lifts again, for
  // controls that act while held.
  Binding onPress;
  Binding onRelease;
  Ref<Graphic> targetGraphic;  // empty: the Graphic on the button's own object
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  PictureRef pressedPicture;
  PictureRef disabledPicture;
  // Click handlers added at run time; they are not copied into clones.
  std::vector<std::function<void()>> listeners;

  static void Describe(FieldSet& f);

  bool HandlesPointer() const override { return true; }
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  Graphic* target() const;

 private:
  enum class Look { None, Normal, Pressed, Disabled };
  void ShowLook(bool force);
  void Apply(Look look);

  bool held_ = false;  // the finger went down on it and is still down
  bool over_ = false;  // the finger is over it
  Look shown_ = Look::None;
};

}  // namespace zv
