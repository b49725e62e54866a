#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The storm-turned trail signs: each tap turns a sign's arrow an eighth of a
// turn clockwise. With every arrow on its place the code shows. The rolled
// trail map opens with a tap.
class Level176 : public Component {
 public:
  static constexpr int kDials = 4;
  static constexpr int kSteps = 8;
  static constexpr float kTurn = -45.0f;

  std::array<int, kDials> rotationCounter = {0, 0, 0, 0};
  std::array<int, kDials> correctCounter = {0, 2, 6, 4};
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void Rotate();
  void Open();
  void CheckCode(GameObject& dial);
};

}  // namespace zv
