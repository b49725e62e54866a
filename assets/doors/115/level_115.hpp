#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Helm orders in four stages, played on two controls (0 and 1). A wrong
// control only clears the stage under way; each finished stage drops one plank,
// and the fourth also shows the door button. Every tap flashes the control's
// child 0 for a moment, even once all stages are done.
class Level115 : public Component {
 public:
  static constexpr int kStages = 4;
  static constexpr float kBlinkSeconds = 0.2f;
  static constexpr std::array<int, 4> order1{1, 0, 1, 0};
  static constexpr std::array<int, 4> order2{1, 1, 1, 0};
  static constexpr std::array<int, 3> order3{0, 1, 0};
  static constexpr std::array<int, 6> order4{1, 1, 0, 0, 1, 0};

  std::vector<Ref<GameObject>> planks;  // entry k falls when stage k+1 is done
  Ref<GameObject> doorButton;
  int numberCounter = 0;  // the stage under way; 4 once all are done
  int counter = 0;        // right taps so far in that stage

  static void Describe(FieldSet& f);

  void ButtonPressed();

  // The order of stage k (0 to 3).
  static std::span<const int> Order(int stage);

 private:
  Routine Blink(Ref<GameObject> mark);
};

}  // namespace zv
