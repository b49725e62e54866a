#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// Four counters of flashes, each tap moving one on from 1 to 10 and round to
// 1; a counter shows nothing before its first tap. With the four on the
// lights' groups the counters lock and everything under `door` shows.
class Level220 : public Component {
 public:
  static constexpr int kCounters = 4;
  static constexpr int kHighest = 10;
  static constexpr std::array<int, kCounters> kTarget = {3, 5, 7, 10};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<GameObject> door;
  std::array<int, kCounters> count{};

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
