/*
 * Turns one wheel, then copies its two shared places into the other wheel's list, so that both
 * lists name the same coins there before the order is checked.
 */
#include "assets/doors/234/level_234.hpp"

#include "engine/core/game_object.hpp"
#include "levels/toolkit/ring_turn.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

// Called for both wheels before either turns, since the cranks index places 3 and 5 directly; a
// throw leaves both lists untouched.
void RequireRing(const std::vector<Ref<GameObject>>& ring) {
  if (ring.size() != Level234::kSlots) throw MissingReference("a sorting wheel needs six places");
}

}  // namespace

void Level234::Describe(FieldSet& f) {
  f.field("left", &Level234::left)
      .field("right", &Level234::right)
      .field("code", &Level234::code)
      .op("Leftclock", &Level234::Leftclock)
      .op("Rightclock", &Level234::Rightclock);
}

void Level234::Leftclock() {
  RequireRing(left);
  RequireRing(right);
  kit::TurnRing(left, true);
  right[5] = left[3];
  right[3] = left[5];
  checkOrder();
}

void Level234::Rightclock() {
  RequireRing(left);
  RequireRing(right);
  kit::TurnRing(right, true);
  left[5] = right[3];
  left[3] = right[5];
  checkOrder();
}

void Level234::checkOrder() {
  int count = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (kit::NumberOf(left[i]) == kLeftTarget[i]) ++count;
    if (kit::NumberOf(right[i]) == kRightTarget[i]) ++count;
  }
  // A coin in a shared place is tested once for each wheel, so ten places give the full count of
  // 12.
  if (count == 2 * kSlots) kit::Show(code);
}

}  // namespace zv
