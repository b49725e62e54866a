#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The sunrise and sunset clocks: each tap moves a clock on one hour, round
// from 12 to 1. With both on the shortest day's hours the sun comes in.
class Level175 : public Component {
 public:
  static constexpr int kClocks = 2;
  static constexpr int kHours = 12;

  std::vector<Ref<GameObject>> buttons;
  std::array<int, kClocks> count = {0, 0};
  std::array<int, kClocks> correctOrder = {10, 2};
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
