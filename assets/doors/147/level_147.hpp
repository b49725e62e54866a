#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four bell ropes pulled in the four changes of the ringer's card, one change
// after another. Each change rung drops one of the planks barring the belfry
// hatch, and the fourth opens the way to the plate behind them.
class Level147 : public Component {
 public:
  static constexpr int kStages = 4;

  std::vector<int> order1 = {2, 2, 1, 0};
  std::vector<int> order2 = {3, 2, 1, 1};
  std::vector<int> order3 = {2, 3, 0, 0};
  std::vector<int> order4 = {3, 3, 0, 1};
  int numberCounter = 0;                // the stage being played; kStages once all are done
  int counter = 0;                      // right taps so far in this stage
  std::vector<Ref<GameObject>> planks;  // entry k falls ("PlankFall") with stage k
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
