#pragma once

#include <array>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four compasses, each needle (child 0 of a compass) a quarter turn further on
// every tap, round through four headings. With every needle on its heading the
// chart in `frame` falls off the wall. The remote switches on the screen that
// gives the headings.
class Level109 : public Component {
 public:
  static constexpr int kClocks = 4;
  static constexpr int kSteps = 4;
  static constexpr std::array<int, kClocks> kAnswer = {2, 3, 1, 0};

  std::array<int, kClocks> taps{};
  std::array<int, kClocks> answer = kAnswer;
  Ref<Animator> frame;  // "FrameFall"
  Ref<GameObject> tvImage;

  static void Describe(FieldSet& f);

  void ClockPressed();
  void RemotePressed();
};

}  // namespace zv
