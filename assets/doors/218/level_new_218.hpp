#pragma once

#include <array>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// Four log counters, each tap moving one on by a figure from 0 to 9 and round
// again; a counter shows nothing until its first tap, which shows 0. With the
// four on the instruments' readings the counters lock and the plank drops.
class LevelNew218 : public Component {
 public:
  static constexpr int kCounters = 4;
  static constexpr std::array<int, kCounters> kTarget = {4, 4, 4, 1};

  Ref<Animator> plank;
  Ref<GameObject> doorButton;
  std::array<int, kCounters> count = {-1, -1, -1, -1};

  static void Describe(FieldSet& f);

  void pressed();

 private:
  void checkCode(GameObject& counters);
};

}  // namespace zv
