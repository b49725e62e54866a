#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The cedar lattice screen: eight slats, children 0 to 7 of one frame, each
// tap turning the tapped slat an eighth of a turn clockwise. A slat looks the
// same half a turn on, so its count runs 0 to 3 and round again. With every
// slat on its diagonal the screen locks and the light through it shows the code.
class Level190 : public Component {
 public:
  static constexpr int kSlats = 8;
  static constexpr float kTurnPerTap = -45;
  static constexpr int kSteps = 4;
  static constexpr std::array<int, kSlats> kCorrectCounter = {3, 1, 3, 1, 1, 3, 1, 3};

  std::array<int, kSlats> rotationCounter{};
  std::array<int, kSlats> correctCounter = kCorrectCounter;
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void Rotate();
  void CheckCode(GameObject& dial);
};

}  // namespace zv
