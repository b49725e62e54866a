#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Helm orders in four stages, played on two controls (0 and 1). A wrong
// control only clears the stage under way; each finished stage drops one plank,
// and the fourth also shows the door button. Every tap flashes the control's
// child 0 for a moment, even once all stages are done.
class Level115 : public Component {
 public:
  static constexpr int kStages = 4;
  std::vector<int> order1 = {1, 0, 1, 0};
  std::vector<int> order2 = {1, 1, 1, 0};
  std::vector<int> order3 = {0, 1, 0};
  std::vector<int> order4 = {1, 1, 0, 0, 1, 0};

  std::vector<Ref<GameObject>> planks;  // entry k falls when stage k+1 is done
  Ref<GameObject> doorButton;
  int numberCounter = 0;  // the stage under way; 4 once all are done
  int counter = 0;        // right taps so far in that stage

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
