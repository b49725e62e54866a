#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Marks the pointing hand of a tutorial door; its motion is the scene's own
// animation, so this only names the hand for the scripts that look for it.
class HandAnim : public Component {
 public:
  Ref<GameObject> hand;

  static void Describe(FieldSet& f) { f.field("hand", &HandAnim::hand); }
};

}  // namespace zv
