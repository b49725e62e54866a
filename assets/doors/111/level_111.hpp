#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Three controls tapped in four set orders, one stage after another. Each tap
// lights the control's child 0 for a moment; each stage done drops its plank
// (entry k of `planks`, state "PlankFall"), and the last one shows `doorButton`.
class Level111 : public Component {
 public:
  static constexpr int kStages = 4;

  std::vector<int> order1 = {0, 1, 2, 1, 0};
  std::vector<int> order2 = {2, 1, 0, 1, 2};
  std::vector<int> order3 = {0, 1, 2, 1, 0};
  std::vector<int> order4 = {1, 1, 0};
  int numberCounter = 0;  // the stage being played; kStages once all are done
  int counter = 0;        // right taps so far in this stage
  std::vector<Ref<GameObject>> planks;
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
