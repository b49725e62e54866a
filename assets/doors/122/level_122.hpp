#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four photographs hung crooked: each tap turns the tapped one a quarter turn
// clockwise. With all four the right way up, child 5 of their parent (the
// frame's plate) is shown.
class Level122 : public Component {
 public:
  static constexpr std::array<float, 4> kTargets = {0, 90, 180, 270};

  static void Describe(FieldSet& f) { f.op("Rotate", &Level122::Rotate); }

  void Rotate();
};

}  // namespace zv
