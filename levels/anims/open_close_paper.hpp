#pragma once

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A paper that opens over the door: while it is open its close button stands
// in for the door button.
class OpenClosePaper : public Component {
 public:
  Ref<Animator> anim;
  std::string animationName1;  // opens the paper
  std::string animationName2;  // closes it
  Ref<GameObject> closeButton;
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f) {
    f.field("anim", &OpenClosePaper::anim)
        .field("animationName1", &OpenClosePaper::animationName1)
        .field("animationName2", &OpenClosePaper::animationName2)
        .field("closeButton", &OpenClosePaper::closeButton)
        .field("doorButton", &OpenClosePaper::doorButton)
        .op("Open", &OpenClosePaper::Open)
        .op("Close", &OpenClosePaper::Close);
  }

  void Open();
  void Close();
};

}  // namespace zv
