#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four number counters, 1 to 9 and round to 1 again (0 is only the untouched
// start), each showing its number on its child 0. With all four on their
// numbers the counters lock and `panel` shows everything it holds.
class Level113 : public Component {
 public:
  static constexpr int kCounters = 4;
  static constexpr int kHighest = 9;
  static constexpr std::array<int, kCounters> kCorrectOrder = {5, 2, 4, 9};

  std::array<int, kCounters> count{};
  std::array<int, kCounters> correctOrder = kCorrectOrder;
  std::vector<Ref<GameObject>> buttons;
  Ref<GameObject> panel;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
