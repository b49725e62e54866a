#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Door 129: a flock of twenty birds, each under a see-through overlay named by
// the bird's number (children 0 to 19 of one parent). The four of the order,
// tapped in turn, are marked green; a wrong bird wipes the marks and is marked
// red until the next right one. The fourth right bird tints the two labels green.
class Level129 : public Component {
 public:
  static constexpr std::array<int, 4> kOrder{23, 21, 52, 14};
  static constexpr int kFlock = 20;
  static constexpr float kMarkAlpha = 0.5f;

  Ref<Text> text;
  Ref<Text> text1;
  int count = 0;  // right birds so far

  static void Describe(FieldSet& f);

  void BirdPressed();
};

}  // namespace zv
