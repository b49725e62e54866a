/*
 * Passes pushes to the PhysicsController, taken from the measured acceleration for a shake or from
 * a fixed vector for a touch. Touches count only after a first shake has set shakeDone.
 */
#include "levels/motion/shake.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "levels/motion/physics_controller.hpp"

namespace zv {

void Shake::Start() {
  // Squared once here so that Update can compare squared lengths without a root: a threshold of 2
  // becomes 4.
  sqrShakeDetectionThreshold = ShakeDetectingThreshold * ShakeDetectingThreshold;
  physicsController = GetComponent<PhysicsController>();
  acc = kTouchPush;
}

void Shake::Update() {
  if (inputPanel && inputPanel->activeInHierarchy()) return;
  const Input& input = engine().services().input();
  const float now = static_cast<float>(engine().clock().unscaledTime());
  const Vec3 a = input.acceleration();
  if (a.x * a.x + a.y * a.y + a.z * a.z >= sqrShakeDetectionThreshold &&
      now >= timeSinceLastShake + MinShakeInterval) {
    physicsController->ShakeRigidBodies(a);
    shakeDone = true;
    timeSinceLastShake = now;
    return;
  }
  // No interval here: a finger held down pushes on every frame.
  if (input.touchCount() > 0 && shakeDone) {
    physicsController->ShakeRigidBodies(acc);
    // Touch pushes restart the shake interval too, so a held finger keeps shakes from registering
    // until MinShakeInterval has passed since its last push.
    timeSinceLastShake = now;
  }
}

}  // namespace zv
