#pragma once

#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 32: seven boxes whose lids open only in the order of their numbers; a
// box out of turn shuts every open lid again. With all seven open, the boxes
// stop reacting and the code sheet can be opened.
class Level32 : public Component {
 public:
  static constexpr int kLidOrderLength = 7;
  // The state a lid rests in; a lid in any other clip counts as open.
  static constexpr const char* kLidResting = "Idle";

  // Entry n-1 is box n: it carries the lid's animator, and its child 1 is
  // hidden once every lid is open.
  std::vector<Ref<GameObject>> boxes;
  Ref<Animator> codeSheetAnim;
  int buttonCounter = 1;  // the box expected next

  static void Describe(FieldSet& f);

  void OpenLid();
  void OpenCodesheet();
};

}  // namespace zv
