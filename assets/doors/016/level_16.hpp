#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 16: a stack of cards fans out to be read, with a button to gather it.
class Level16 : public Component {
 public:
  Ref<Animator> cardsAnim;
  Ref<GameObject> closeCardsButton;  // shown while the cards are fanned out

  static void Describe(FieldSet& f);

  void OpenCards();
  void CloseCards();
};

}  // namespace zv
