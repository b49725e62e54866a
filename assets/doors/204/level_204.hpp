#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

class GameObject;

// The curtain call's four follow-spots, children 0 to 3 of one lighting bar:
// each tap turns the tapped spot a twelfth of a turn clockwise and counts it,
// while its gel frame (child 0) turns back so its figure stays upright. With
// every spot on its bowing actor the gels light their figures. Nothing locks:
// the spots keep turning, and finding the bows again lights the same figures.
class Level204 : public Component {
 public:
  static constexpr int kSpots = 4;
  static constexpr float kTurnPerTap = -30;
  static constexpr int kSteps = 12;
  static constexpr std::array<int, kSpots> kCorrect = {2, 7, 3, 10};
  static constexpr std::array<const char*, kSpots> kFigures = {"0", "2", "4", "6"};

  std::array<int, kSpots> counter{};

  static void Describe(FieldSet& f);

  void Rotate();
  void CheckCode(GameObject& dial);
};

}  // namespace zv
