#pragma once

#include <array>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Five clocks, each hand (child 0 of a clock) a quarter turn further on every
// tap. With every clock on its step the pendulum of the case stops and the case
// drops off the wall.
class Level103 : public Component {
 public:
  static constexpr int kClocks = 5;
  static constexpr std::array<int, kClocks> kStart = {0, 0, 0, 4, 0};
  static constexpr std::array<int, kClocks> kAnswer = {1, 2, 3, 4, 1};

  std::array<int, kClocks> taps = kStart;
  std::array<int, kClocks> answer = kAnswer;
  Ref<Animator> panel;  // "PanelDrop"; its object's child 2 holds the pendulum

  static void Describe(FieldSet& f);

  void ClockPressed();
};

}  // namespace zv
