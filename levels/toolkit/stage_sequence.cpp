/*
 * Tracks taps through a list of orders, one per stage, using a stage index and a counter owned by
 * the caller. The plank and blink helpers are the visible side and change neither.
 */
#include "levels/toolkit/stage_sequence.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv::kit {

bool StepStage(const std::vector<std::vector<int>>& orders, int n, int& stage, int& counter) {
  if (stage < 0 || static_cast<std::size_t>(stage) >= orders.size()) return false;
  const std::vector<int>& seq = orders[static_cast<std::size_t>(stage)];
  if (counter >= 0 && static_cast<std::size_t>(counter) < seq.size() &&
      n == seq[static_cast<std::size_t>(counter)]) {
    ++counter;
  } else {
    counter = 0;
  }
  // An empty order is finished by any tap, since its size equals the reset counter.
  if (static_cast<std::size_t>(counter) != seq.size()) return false;
  counter = 0;
  ++stage;
  return true;
}

// StepStage has already moved `stage` on when it returns true, so the plank of the stage just
// finished is at `stage` - 1.
void DropStagePlank(const std::vector<Ref<GameObject>>& planks, int stage) {
  if (stage < 0 || static_cast<std::size_t>(stage) >= planks.size() ||
      !planks[static_cast<std::size_t>(stage)])
    throw MissingReference("no plank for stage " + std::to_string(stage + 1));
  PlayState(AnimatorOf(*planks[static_cast<std::size_t>(stage)]), kPlankFall);
}

Routine BlinkChild(Ref<GameObject> control) {
  if (!control) co_return;
  Show(Child(*control, 0));
  co_await WaitForSeconds{kStageBlinkSeconds};
  // Checked again because the control may have gone during the wait.
  if (control) Hide(Child(*control, 0));
}

}  // namespace zv::kit
