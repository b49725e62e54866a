#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Eight sample tubes in a rack, each tap raising its level one mark (children
// 0 to 2: low, middle, high) and past the top back to empty. With the eight
// levels on the recorder's curve the whole rack is taken away over a sample
// box; its lid opens on a folded sheet, and the sheet opens on the code.
class Level143 : public Component {
 public:
  static constexpr int kMarks = 3;
  static constexpr std::array<int, 8> kCorrectOrder = {2, 1, 1, 1, 2, 3, 2, 3};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "7", children of one rack
  Ref<GameObject> box;                   // "LidOpen"
  Ref<GameObject> paper;                 // the folded sheet, hidden as it opens
  Ref<Animator> codeSheetAnim;           // "CodeOpen"
  std::array<int, 8> count{};            // the mark shown on each tube plus 1, 0 for none
  std::array<int, 8> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
  void OpenLid();
  void OpenCodesheet();
};

}  // namespace zv
