#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Wheels that each swing a meter's pointer once: a tap hides the wheel's
// button for good, spins the wheel and swings the pointer by the wheel's own
// angle for a while; then the pointer swings back and the wheel's child 0
// shows.
class Level69 : public Component {
 public:
  static constexpr float kSwingSeconds = 2.0f;
  static constexpr float kSettleSeconds = 1.0f;

  Ref<GameObject> meterPointer;

  static void Describe(FieldSet& f);

  // The swing of wheel n, in degrees (0 for a wheel the meter does not know).
  static float SwingOf(int wheel);

  // A panel hidden in the middle of a swing loses the rest of it; when it is
  // shown again the pointer is at rest and the spent wheels are settled.
  void OnEnable() override;
  void OnDisable() override;
  void CheckMeter();

 private:
  Routine Swing(GameObject& wheel, float angle);
  void Settle(GameObject& wheel);

  struct Swinging {
    GameObject* wheel;
    float angle;
    bool pointerOut;  // the pointer still carries this wheel's swing
  };
  std::vector<Swinging> swinging_;
};

}  // namespace zv
