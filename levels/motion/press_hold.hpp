#pragma once

#include "engine/core/binding.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A control worked by holding it: the finger going down on it runs `onPress`,
// lifting it (wherever it is lifted) runs `onRelease`. The control selects
// itself first, so the bound operations see it as the tapped control. A
// control switched off while held lets go, so nothing stays pressed with no
// finger on it.
class PressHold : public Component {
 public:
  bool interactable = true;
  Binding onPress;
  Binding onRelease;

  static void Describe(FieldSet& f);

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnDisable() override;

  bool held() const { return held_; }

 private:
  void Run(const Binding& binding);

  bool held_ = false;
};

}  // namespace zv
