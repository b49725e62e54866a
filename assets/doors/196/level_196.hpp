#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The magician's hat: a tap shows what the tapped control hides (its child 0)
// and plays "Open" on `paper`, the silks drawn out of it.
class Level196 : public Component {
 public:
  Ref<Animator> paper;

  static void Describe(FieldSet& f);

  void OpenPaper();
};

}  // namespace zv
