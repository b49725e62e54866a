#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four locker keys: each tap turns the tapped one a quarter turn clockwise.
// With all four on their marks, text1 (the bar over the lockers) goes and
// text2 (what the lockers held) is shown.
class Level126 : public Component {
 public:
  static constexpr std::array<float, 4> kTargets = {90, 0, 180, 270};

  Ref<GameObject> text1;
  Ref<GameObject> text2;

  static void Describe(FieldSet& f) {
    f.field("text1", &Level126::text1)
        .field("text2", &Level126::text2)
        .op("Rotate", &Level126::Rotate);
  }

  void Rotate();
};

}  // namespace zv
