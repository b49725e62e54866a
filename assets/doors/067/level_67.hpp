#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four bars that slide down a notch per tap, six notches deep; a seventh tap
// sends a bar back to the top. With every bar at its own depth the plank
// drops and the door button shows. Nothing locks: the bars keep sliding.
class Level67 : public Component {
 public:
  static constexpr int kNotches = 6;
  static constexpr float kNotchWorldUnits = 0.3f;
  static constexpr std::array<int, 4> kTimes = {1, 3, 2, 5};

  Ref<GameObject> doorButton;
  Ref<GameObject> plank;                 // with an animation controller that has "PlankFall"
  std::vector<Ref<GameObject>> buttons;  // the bars, named "0" to "3"
  std::array<int, 4> times = kTimes;     // the depth, in notches, each bar must reach
  std::array<int, 4> moveCount{};        // how many notches each bar is down

  static void Describe(FieldSet& f);

  void MoveAandCheck();
};

}  // namespace zv
