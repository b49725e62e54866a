#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"

namespace zv {

class PhysicsController;

// A shake of the phone pushes the bodies of the PhysicsController on the same
// object; once the phone has been shaken, a finger held on the screen keeps
// pushing them every frame. Nothing pushes while the input panel is up.
class Shake : public Component {
 public:
  // The fixed push of a touch, in g.
  static constexpr Vec3 kTouchPush{2.5f, 1.0f, 0.2f};

  Ref<GameObject> inputPanel;
  float ShakeDetectingThreshold = 2;  // g
  float MinShakeInterval = 0.5f;      // seconds

  float sqrShakeDetectionThreshold = 0;
  float timeSinceLastShake = 0;  // unscaled time of the last push, despite the name
  Ref<PhysicsController> physicsController;
  Vec3 acc{};
  bool shakeDone = false;

  static void Describe(FieldSet& f) {
    f.field("inputPanel", &Shake::inputPanel)
        .field("ShakeDetectingThreshold", &Shake::ShakeDetectingThreshold)
        .field("MinShakeInterval", &Shake::MinShakeInterval);
  }

  void Start() override;
  void Update() override;
};

}  // namespace zv
