/*
 * Each tap picks a swing from the telescope's current angle, stores its side, turns the telescope
 * and marks the matching target.
 */
#include "assets/doors/206/level_206.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level206::Describe(FieldSet& f) {
  f.field("telescope", &Level206::telescope).op("Rotate", &Level206::Rotate);
}

void Level206::Rotate() {
  GameObject& scope = *telescope;
  const float z = scope.rotation();
  float turn = kSwing;
  // From 0 the angles run -25, 25, -25 and so on; -25 reaches the last branch whether it reads as
  // -25 or 335.
  if (z == 0.0f) {
    a = -1;
    turn = kFirstSwing;
  } else if (z > 0.0f && z < kTurnBackBelow) {
    a = -2;
    turn = -kSwing;
  } else {
    a = 2;
  }
  scope.SetLocalRotation(scope.localRotation() + turn);
  CheckCode(scope);
}

void Level206::CheckCode(GameObject& scope) {
  GameObject* group = scope.parent();
  if (!group) throw MissingReference("'" + scope.Path() + "' has no targets around it");
  for (int k = 0; k < 2; ++k) {
    GameObject& target = kit::Child(*group, k);
    // Both targets go back to scale 1 first, so adding 2 gives 3 and never piles up.
    target.SetLocalScale({1, 1, 1});
    kit::Show(kit::Child(target, 0));
  }
  GameObject& marked = kit::Child(*group, a >= 0 ? 1 : 0);
  marked.SetLocalScale(marked.localScale() + Vec3{2, 2, 2});
  kit::Hide(kit::Child(marked, 0));
}

}  // namespace zv
