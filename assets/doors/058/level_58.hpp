#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 58: six buttons, "0" to "5", each tapped its own number of times, in
// number order. A button that has had its taps is hidden and the next one's
// turn begins; a tap out of turn only starts the current button over.
class Level58 : public Component {
 public:
  static constexpr std::array<int, 6> kTapCount = {1, 3, 4, 2, 3, 1};

  std::array<int, 6> tapCount = kTapCount;
  std::array<int, 6> count{};
  int order = 0;  // the button whose taps are being counted

  static void Describe(FieldSet& f);

  void Tap();
};

}  // namespace zv
