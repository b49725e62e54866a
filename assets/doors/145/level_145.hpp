#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four heraldic shields struck in the four lines of the herald's roll, one line
// after another. Each line finished drops one of the planks nailed over the
// niche, and the fourth uncovers the plate in it.
class Level145 : public Component {
 public:
  static constexpr int kStages = 4;

  std::vector<int> order1 = {1, 3, 3, 0};
  std::vector<int> order2 = {0, 2, 1};
  std::vector<int> order3 = {2, 1, 0, 2};
  std::vector<int> order4 = {1, 2, 2};
  int numberCounter = 0;                // the stage being played; kStages once all are done
  int counter = 0;                      // right taps so far in this stage
  std::vector<Ref<GameObject>> planks;  // entry k falls ("PlankFall") with stage k
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
