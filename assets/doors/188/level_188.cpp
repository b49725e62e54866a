/*
 * Walks the player through four lists of locker numbers, with orderCounter choosing the list and
 * buttonCounter the place in it. A right tap opens a door and moves on; a wrong tap or a finished
 * list resets the place and starts one delayed close per locker.
 */
#include "assets/doors/188/level_188.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level188::Describe(FieldSet& f) {
  f.field("boxes", &Level188::boxes)
      .field("code", &Level188::code)
      .op("OpenLid", &Level188::OpenLid);
}

const std::vector<int>& Level188::Round(int r) const {
  switch (r) {
    case 0:
      return order1;
    case 1:
      return order2;
    case 2:
      return order3;
    default:
      return order4;
  }
}

void Level188::OpenLid() {
  // Round answers order4 for 3 and beyond, so without this check the last round could be replayed.
  if (orderCounter >= kRounds) return;
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  const std::vector<int>& round = Round(orderCounter);
  if (n != round[static_cast<std::size_t>(buttonCounter)]) {
    CloseAllLids();
    return;
  }
  if (n < 1 || n > static_cast<int>(boxes.size()))
    throw MissingReference("no locker numbered " + std::to_string(n));
  ++buttonCounter;
  kit::PlayState(kit::AnimatorOf(*boxes[static_cast<std::size_t>(n - 1)]), "LidOpen");
  if (buttonCounter < static_cast<int>(round.size())) return;
  CloseAllLids();
  kit::Show(code.at(static_cast<std::size_t>(orderCounter)));
  ++orderCounter;
}

void Level188::CloseAllLids() {
  buttonCounter = 0;
  for (const Ref<GameObject>& box : boxes) StartCoroutine(CloseAfterWait(box));
}

Routine Level188::CloseAfterWait(Ref<GameObject> box) {
  co_await WaitForSeconds{kCloseSeconds};
  Animator& door = kit::AnimatorOf(*box);
  // The clip is read after the wait, so a door at rest by then isn't told to close.
  if (kit::PlayingClip(door) != kResting) kit::PlayState(door, "LidClose");
}

}  // namespace zv
