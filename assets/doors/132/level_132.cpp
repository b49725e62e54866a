/*
 * Matches each tap with the current stage's order at position `counter`; a finished order clears
 * that position, moves numberCounter on and shows the stage's marker.
 */
#include "assets/doors/132/level_132.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {
namespace {

const std::vector<int>& OrderOf(int stage) {
  static const std::array<const std::vector<int>*, Level132::kStages> orders{
      &Level132::order1, &Level132::order2, &Level132::order3, &Level132::order4};
  return *orders.at(static_cast<std::size_t>(stage));
}

}  // namespace

void Level132::Describe(FieldSet& f) {
  f.field("buttons", &Level132::buttons).op("ButtonPressed", &Level132::ButtonPressed);
}

void Level132::ButtonPressed() {
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  // Without this return, OrderOf would be asked for stage 4 and its at() would throw.
  if (numberCounter >= kStages) return;
  const std::vector<int>& seq = OrderOf(numberCounter);
  // In the first stage the taps 3, 2, 2 take the counter to 1, 2 and back to 0, so the next tap
  // must be 3 again.
  counter = n == seq.at(static_cast<std::size_t>(counter)) ? counter + 1 : 0;
  if (counter < static_cast<int>(seq.size())) return;
  counter = 0;
  const int done = numberCounter++;
  kit::Show(kit::Child(buttons.at(static_cast<std::size_t>(done)), 0));
}

}  // namespace zv
