#pragma once

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A note, paper or drawer that a tap opens with one animation state.
class OpenPaper : public Component {
 public:
  Ref<Animator> anim;
  std::string animationName;

  static void Describe(FieldSet& f) {
    f.field("anim", &OpenPaper::anim)
        .field("animationName", &OpenPaper::animationName)
        .op("Open", &OpenPaper::Open);
  }

  void Open();
};

}  // namespace zv
