#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Three rails of five cells (`pieces` 0-4, 5-9, 10-14) hold twelve panels named
// 1 to 12 and three gaps named 100, 200 and 300. A tapped panel moves to the
// first gap of its own rail, however far off; panels change rails only through
// the rails' last cells, which the exchange buttons 1 (rails 0 and 1), 2 (rails
// 1 and 2) and 3 (rails 0 and 2) swap. A rail whose first four cells hold its
// own panels in order is locked; all three in order show `code`.
class Level195 : public Component {
 public:
  static constexpr int kRails = 3;
  static constexpr int kCells = 5;
  static constexpr int kInOrder = 4;

  std::vector<Ref<GameObject>> pieces;
  Ref<GameObject> code;
  int pos1 = 0;    // the cell of the tapped panel
  int pos2 = 0;    // the gap it moved into
  int result = 0;  // rails in order after the last move

  static void Describe(FieldSet& f);

  void SwapPositions();
  void Swap();

  static bool IsGap(int number) { return number == 100 || number == 200 || number == 300; }

 private:
  void Exchange(int a, int b);
  void CheckRails();
};

}  // namespace zv
