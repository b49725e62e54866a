#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The machine's two reagent pumps, "0" and "1", worked through four formulas in
// turn. Each formula pumped right drops one steel bar (its "PlankFall"); a pump
// out of turn starts the formula over, and the bars already down stay down.
// After the fourth the spark lever shows.
class Level144 : public Component {
 public:
  static constexpr int kStages = 4;

  std::array<std::vector<int>, kStages> orders = {
      std::vector<int>{0, 1, 1, 0}, std::vector<int>{0, 0, 0, 1, 0},
      std::vector<int>{0, 1, 0, 0, 1, 1}, std::vector<int>{0, 1, 0, 1}};
  int numberCounter = 0;  // the formula being pumped; 4 once all are done
  int counter = 0;        // right pumps so far in it
  std::vector<Ref<GameObject>> planks;
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
