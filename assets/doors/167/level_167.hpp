#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Oiling the movement: six pivots, children 0 to 5 of one parent, each to be
// given exactly its drops, pivot 0 first. A pivot that has had its drops turns
// green and the next one is due; a drop on any pivot out of turn (one past its
// count included) wipes the oil off all of them. With all six oiled the pivots
// lock and `text` shows.
class Level167 : public Component {
 public:
  static constexpr int kPivots = 6;
  static constexpr std::array<int, kPivots> kTapCount = {6, 5, 8, 3, 6, 4};

  Ref<GameObject> text;
  std::array<int, kPivots> tapCount = kTapCount;
  std::array<int, kPivots> count{};
  int order = 0;  // the pivot whose turn it is

  static void Describe(FieldSet& f);

  void Tap();
};

}  // namespace zv
