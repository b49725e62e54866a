#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The flower clock's four wooden tags: each tap moves a tag's number on by one,
// 0 to 9 and round to 0 again. With every tag on the hour its flower opens, the
// plank drops off the code; the tags stay free, so turning one away and back
// only drops the plank again.
class LevelNew211 : public Component {
 public:
  static constexpr int kHighest = 9;
  static constexpr std::array<int, 4> kCorrect = {8, 3, 2, 5};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<Animator> plank;
  Ref<GameObject> doorButton;
  std::array<int, 4> counter{};
  std::array<int, 4> correct = kCorrect;
  int count = 0;  // tags on their target after the latest tap

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
