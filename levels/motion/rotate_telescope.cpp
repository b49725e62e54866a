/*
 * Steps the telescope on each tap, then marks the target it now points at.
 */
#include "levels/motion/rotate_telescope.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv {

void RotateTelescope::Rotate() {
  GameObject& scope = *telescope;
  const float z = scope.rotation();
  // The direction is chosen before the step, so a swing can pass a limit once: 125 goes to 150,
  // and the next tap turns back to 125. Between the limits the last direction stands.
  if (z > kTurnBackAbove) a = -1;
  if (z < kTurnBackBelow) a = 1;
  scope.SetLocalRotation(scope.localRotation() + static_cast<float>(a) * kStep);
  CheckCode(scope);
}

void RotateTelescope::CheckCode(GameObject& scope) {
  GameObject* group = scope.parent();
  if (!group) throw MissingReference("'" + scope.Path() + "' has no targets around it");
  // All targets are reset first, so the mark's added 2 gives a scale of 3 and cannot build up over
  // taps.
  for (int k = 0; k < 4; ++k) {
    GameObject& target = kit::Child(*group, k);
    target.SetLocalScale({1, 1, 1});
    kit::Show(kit::Child(target, 0));
  }
  const float z = scope.rotation();
  for (int k = 0; k < 4; ++k) {
    const float t = kTargetAngles[k];
    if (!(t - kAim < z && z < t + kAim)) continue;
    GameObject& target = kit::Child(*group, k);
    target.SetLocalScale(target.localScale() + Vec3{2, 2, 2});
    kit::Hide(kit::Child(target, 0));
  }
}

}  // namespace zv
