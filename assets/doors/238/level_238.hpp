#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The genuine banknotes of the cash tray, named 0 to 5 from the lowest value,
// are counted in that order: a right note turns green, a wrong one (or any
// forgery, which calls WrongButton itself) turns the tray's notes white and
// the count starts again. Six counted drop the plank. Nothing locks: a later
// tap is a wrong one, while the plank stays down.
class Level238 : public Component {
 public:
  static constexpr int kNotes = 6;

  Ref<Animator> plank;
  Ref<GameObject> doorButton;
  int counter = 0;

  static void Describe(FieldSet& f);

  void checkOrder();
  void WrongButton();
};

}  // namespace zv
