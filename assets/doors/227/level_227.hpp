#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The keeper's blue-and-white tile panel, re-set after a storm with its tiles
// turned: twenty-five tiles, children 0 to 24 of one board in reading order.
// A tap turns the tapped tile a quarter turn clockwise and counts it round at
// four. With every tile upright the picture is whole and `code` shows. Nothing
// locks: the tiles keep turning, and setting them right again shows the same.
class Level227 : public Component {
 public:
  static constexpr int kTiles = 25;
  static constexpr float kTurnPerTap = -90;
  static constexpr int kSteps = 4;
  static constexpr std::array<int, kTiles> kCorrect = {1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 0, 1, 2,
                                                       2, 2, 0, 0, 3, 3, 2, 0, 3, 3, 3, 3};

  Ref<GameObject> code;
  std::array<int, kTiles> counter{};
  std::array<int, kTiles> correct = kCorrect;

  static void Describe(FieldSet& f);

  void ButtonPressed();
  void checkCode();
};

}  // namespace zv
