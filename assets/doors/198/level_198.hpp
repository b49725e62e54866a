#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Boxes whose curtains (lids) open only in the order `order1`: box n is
// `boxes[n-1]`. One out of turn closes every open curtain half a second later
// and the order starts again; 0.3 s after the last one `paper` shows, and
// `Open` unfolds it.
class Level198 : public Component {
 public:
  static constexpr std::array<int, 4> order1 = {3, 4, 1, 2};
  static constexpr float kPaperSeconds = 0.3f;
  static constexpr float kCloseSeconds = 0.5f;
  static constexpr const char* kResting = "Idle";

  std::vector<Ref<GameObject>> boxes;  // entry n-1 is box n
  Ref<GameObject> paper;
  Ref<Animator> Openpaper;
  int buttonCounter = 0;

  static void Describe(FieldSet& f);

  void OpenLid();
  void Open();

 private:
  bool Complete() const { return buttonCounter >= static_cast<int>(order1.size()); }
  bool OpenInThisTry(int box) const;
  Routine ShowPaper();
  Routine CloseLid(Ref<GameObject> box, int number);
};

}  // namespace zv
