#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 15: a painting slides aside to show what hangs behind it, and back.
class Level15 : public Component {
 public:
  Ref<Animator> slidePanelAnim;

  static void Describe(FieldSet& f);

  void SlidePanel();
  void SlideIdle();
};

}  // namespace zv
