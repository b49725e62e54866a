/*
 * Steps the drum at the tapped place and shows the code when the drums, read as a 3 by 3 grid,
 * have kSum in every row and column. Any arrangement that balances is accepted, as no fixed answer
 * is stored here.
 */
#include "assets/doors/225/level_225.hpp"

#include <string>

#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level225::Describe(FieldSet& f) {
  f.field("code", &Level225::code)
      .op("ButtonPressed", &Level225::ButtonPressed)
      .op("checkCode", &Level225::checkCode);
}

void Level225::ButtonPressed() {
  GameObject& drum = kit::TappedControl(engine());
  // The rack may name its drums as it likes: a drum's place decides its cell.
  const int k = drum.siblingIndex();
  if (k < 0 || k >= kDrums) throw MissingReference("no drum at place " + std::to_string(k));
  kit::StepCounter(drum, counter[static_cast<std::size_t>(k)], 9, 0);
  checkCode();
}

void Level225::checkCode() {
  if (Balanced(counter)) kit::Show(code);
}

bool Level225::Balanced(const std::array<int, kDrums>& steps) {
  for (int line = 0; line < 3; ++line) {
    const auto at = [&](int row, int col) {
      // Cells run row by row: row 2, column 1 is steps[2 * 3 + 1], the drum at place 7.
      return steps[static_cast<std::size_t>(row * 3 + col)];
    };
    // Each pass tests the row and the column numbered `line`; the diagonals do not count.
    if (at(line, 0) + at(line, 1) + at(line, 2) != kSum) return false;
    if (at(0, line) + at(1, line) + at(2, line) != kSum) return false;
  }
  return true;
}

}  // namespace zv
