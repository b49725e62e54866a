#pragma once

#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 128: eight cases whose lids open only in turn, box n when `buttonCounter`
// is n; one out of turn shuts every open lid and the order starts again. After
// the eighth, the tapped control and child 1 of the first seven go, and the
// folded paper opens into the code sheet.
class Level128 : public Component {
 public:
  static constexpr int kLidOrderLength = 8;
  // The clip a closed lid rests in; a lid in any other clip counts as open.
  static constexpr const char* kLidResting = "Idle";

  std::vector<Ref<GameObject>> boxes;  // entry n-1 is box n
  Ref<GameObject> paper;
  Ref<Animator> codeSheetAnim;
  int buttonCounter = 1;  // the box expected next

  static void Describe(FieldSet& f);

  void OpenLid();
  void OpenCodesheet();
};

}  // namespace zv
