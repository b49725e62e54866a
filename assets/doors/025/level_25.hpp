#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 25: a phone on the shelf is too small to read until it is picked up;
// each tap zooms it in or puts it back.
class Level25 : public Component {
 public:
  Ref<Animator> mobileAnim;
  bool clicked = false;  // the phone is zoomed in

  static void Describe(FieldSet& f);

  void Start() override;
  void ZoomMobile();
};

}  // namespace zv
