#include "levels/motion/press_hold.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/event_system.hpp"

namespace zv {

void PressHold::Describe(FieldSet& f) {
  f.field("interactable", &PressHold::interactable)
      .field("onPress", &PressHold::onPress)
      .field("onRelease", &PressHold::onRelease);
}

void PressHold::OnPointerDown(const PointerEvent&) {
  if (!interactable || held_) return;
  held_ = true;
  Run(onPress);
}

void PressHold::OnPointerUp(const PointerEvent&) {
  if (!held_) return;
  held_ = false;
  Run(onRelease);
}

void PressHold::OnDisable() {
  // The release cannot reach a control that is off, and its operations may
  // touch objects that are going away with it: only the hold is dropped.
  held_ = false;
}

void PressHold::Run(const Binding& binding) {
  engine().services().events().SetSelected(&gameObject());
  binding.Invoke(engine());
}

}  // namespace zv
