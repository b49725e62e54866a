/*
 * Seats guests and compares the table with four accepted seatings. positionRecorder is the shared
 * state: entry a holds the number of the guest on chair a, or 9 for an empty chair. NumberPressed
 * fills the first empty entry and disables the guest; PositionPressed empties an entry and enables
 * the guest again, so nobody is seated twice.
 */
#include "assets/doors/149/level_149.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level149::Describe(FieldSet& f) {
  f.field("buttons", &Level149::buttons)
      .field("positions", &Level149::positions)
      .field("plank", &Level149::plank)
      .field("doorButton", &Level149::doorButton)
      .op("NumberPressed", &Level149::NumberPressed)
      .op("PositionPressed", &Level149::PositionPressed);
}

void Level149::NumberPressed() {
  GameObject& guest = kit::TappedControl(engine());
  const int b = kit::NumberOf(guest);
  const auto free = std::find(positionRecorder.begin(), positionRecorder.end(), kEmpty);
  // Every seated guest is disabled and there are as many chairs as guests, so a
  // tap with the table full can only come from broken scene data.
  if (free == positionRecorder.end()) return;
  counter = static_cast<int>(free - positionRecorder.begin());
  if (static_cast<std::size_t>(counter) >= positions.size())
    throw MissingReference("no chair " + std::to_string(counter));
  kit::Child(guest, 0).SetPosition(positions[static_cast<std::size_t>(counter)]->position());
  *free = b;
  kit::Disable(guest);
  // A row that still holds a 9 equals none of the plans, so the plank falls only with the table
  // full.
  for (const Seating* plan : {&correctOrder1, &correctOrder2, &correctOrder3, &correctOrder4}) {
    if (positionRecorder != *plan) continue;
    kit::PlayState(kit::AnimatorOf(*plank), kit::kPlankFall);
    kit::Show(doorButton);
    return;
  }
}

void Level149::PositionPressed() {
  // Chair controls are numbered from 6, so control 8 gives chair 2.
  const int a = kit::NumberOf(kit::TappedControl(engine())) - kFirstSlot;
  if (a < 0 || a >= kSeats) throw MissingReference("no chair " + std::to_string(a));
  int& seated = positionRecorder[static_cast<std::size_t>(a)];
  if (seated == kEmpty) return;
  if (seated < 0 || static_cast<std::size_t>(seated) >= buttons.size())
    throw MissingReference("no guest " + std::to_string(seated));
  GameObject& guest = *buttons[static_cast<std::size_t>(seated)];
  // Only child 0 went to the chair; the guest itself kept its bench position, so the token returns
  // there.
  kit::Child(guest, 0).SetPosition(guest.position());
  kit::Enable(guest);
  seated = kEmpty;
}

}  // namespace zv
