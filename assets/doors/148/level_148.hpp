#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Six panes of a stained-glass window, the first six children of one frame. A
// tap turns a pane a quarter turn clockwise; with every pane upright in the
// picture (some of them stand upside down in their lead) the two halves of the
// code light up in the glass.
class Level148 : public Component {
 public:
  static constexpr int kPanes = 6;
  static constexpr std::array<float, kPanes> kTargets = {0, 180, 180, 0, 180, 0};

  Ref<GameObject> text1;
  Ref<GameObject> text2;

  static void Describe(FieldSet& f);

  void Rotate();
};

}  // namespace zv
