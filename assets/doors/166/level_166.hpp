#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The count wheels of the striking train: four wheels of twelve notches,
// children 0 to 3 of one parent, each tap turning the tapped wheel one notch
// clockwise and counting it. A wheel brought round by twelve notches stands
// where it began and counts 0 again. With every wheel on its bell's strokes the
// wheels lock and the code shows. The ringing book opens on a tap.
class Level166 : public Component {
 public:
  static constexpr int kWheels = 4;
  static constexpr float kTurnPerTap = -30;
  static constexpr int kNotches = 12;
  static constexpr std::array<int, kWheels> kCorrectCounter = {5, 0, 6, 10};

  std::array<int, kWheels> rotationCounter{};
  std::array<int, kWheels> correctCounter = kCorrectCounter;
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void Rotate();
  void Open();
  void CheckCode(GameObject& dial);
};

}  // namespace zv
