#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The lamp room's oil rack: nine drums, children 0 to 8 of the rack in reading
// order, each with a gauge label (child 0). Drums 0, 5 and 7 are gauged from
// the start (5, 7 and 9); a tap steps a drum's gauge 0 to 9 and round. When
// every row and every column holds 15 the brass plate shows the code; the
// diagonals are not the keeper's concern. Nothing locks, so the player may keep
// trying other fillings.
class Level225 : public Component {
 public:
  static constexpr int kDrums = 9;
  static constexpr int kSum = 15;
  static constexpr int kUntouched = -1;
  static constexpr std::array<int, kDrums> kStart = {5, -1, -1, -1, -1, 7, -1, 9, -1};

  Ref<GameObject> code;
  std::array<int, kDrums> counter = kStart;

  static void Describe(FieldSet& f);

  void ButtonPressed();
  void checkCode();

  // Whether the three rows and the three columns of the steps all hold kSum.
  static bool Balanced(const std::array<int, kDrums>& steps);
};

}  // namespace zv
