#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The money sacks to be weighed in order: every sack of the row is named by
// its place in the order (0 first) and the order runs through all of them.
// A right sack turns green; a wrong one turns the whole row white again and
// the weighing starts over. All weighed, the code shows and the row locks.
class Level236 : public Component {
 public:
  int count = 0;
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void pressed();
};

}  // namespace zv
