/*
 * Each handler turns one ring, copies the two shared pieces into the other ring's list and then
 * checks both rings against their targets.
 */
#include "assets/doors/201/level_new_201.hpp"

#include "engine/core/game_object.hpp"
#include "levels/toolkit/ring_turn.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

void RequireRing(const std::vector<Ref<GameObject>>& ring) {
  if (ring.size() != LevelNew201::kSlots)
    throw MissingReference("a ring of the revolve needs four slots");
}

}  // namespace

void LevelNew201::Describe(FieldSet& f) {
  f.field("left", &LevelNew201::left)
      .field("right", &LevelNew201::right)
      .field("code", &LevelNew201::code)
      .op("LeftAnticlock", &LevelNew201::LeftAnticlock)
      .op("Rightclock", &LevelNew201::Rightclock);
}

void LevelNew201::LeftAnticlock() {
  RequireRing(left);
  RequireRing(right);
  kit::TurnRing(left, false);
  // The shared slots cross over, 2 to 3 and 3 to 2; without this copy the right ring would next
  // turn pieces that have already moved on.
  right[2] = left[3];
  right[3] = left[2];
  checkOrder();
}

void LevelNew201::Rightclock() {
  RequireRing(left);
  RequireRing(right);
  kit::TurnRing(right, true);
  left[2] = right[3];
  left[3] = right[2];
  checkOrder();
}

void LevelNew201::checkOrder() {
  int count = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (kit::NumberOf(left[i]) == kLeftTarget[i]) ++count;
    if (kit::NumberOf(right[i]) == kRightTarget[i]) ++count;
  }
  // Needs eight matches, as the shared pieces 2 and 5 count once in each ring.
  if (count == 2 * kSlots) kit::Show(code);
}

}  // namespace zv
