#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Two interlocking sorting wheels of six places that share two: the left
// wheel's places 3 and 5 are the right wheel's 5 and 3. Both cranks turn
// their wheel forward (clockwise) only, and the coins in the shared places
// ride with the wheel that turns. Coins of one kind share a number, so any
// coin of the right kind will do in a place; sorted, `code` shows, and a later
// match shows it again.
class Level234 : public Component {
 public:
  static constexpr int kSlots = 6;
  std::vector<Ref<GameObject>> left;
  std::vector<Ref<GameObject>> right;
  Ref<GameObject> code;
  static constexpr std::array<int, kSlots> kLeftTarget = {0, 0, 0, 2, 2, 2};
  static constexpr std::array<int, kSlots> kRightTarget = {1, 1, 1, 2, 2, 2};

  static void Describe(FieldSet& f);

  void Leftclock();
  void Rightclock();

 private:
  void checkOrder();
};

}  // namespace zv
