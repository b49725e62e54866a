#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 131: four number counters named "0" to "3", each running 0 to 8 and
// round to 0 again, its child 0 label showing the number. When all four stand
// on their targets, the counters lock and everything in `panel` shows.
class Level131 : public Component {
 public:
  static constexpr int kHighest = 8;
  static constexpr std::array<int, 4> correctOrder{5, 4, 5, 4};

  std::array<int, 4> count{};
  std::vector<Ref<GameObject>> buttons;
  Ref<GameObject> panel;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
