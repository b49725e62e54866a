#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The storm scene's six cues, played on two effects machines: control 1 (the
// thunder sheet) and control 0 (the rain drum). A wrong machine starts the
// storm over from its first cue; the sixth cue shows `code`, and once the storm
// has been played the machines no longer change anything.
class Level194 : public Component {
 public:
  static constexpr std::array<int, 6> order = {1, 0, 0, 1, 1, 0};

  int counter = 0;
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
