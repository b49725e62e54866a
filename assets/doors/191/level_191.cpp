/*
 * Steps the two dice through StepFaceRow and, when both match, drops the plank and tints the two
 * code objects green.
 */
#include "assets/doors/191/level_191.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level191::Describe(FieldSet& f) {
  f.field("buttons", &Level191::buttons)
      .field("plank", &Level191::plank)
      .field("DoorButton", &Level191::DoorButton)
      .field("code1", &Level191::code1)
      .field("code2", &Level191::code2)
      .op("buttonTapped", &Level191::buttonTapped);
}

void Level191::buttonTapped() {
  // Only the two dice are stepping controls, whatever else the list holds.
  const std::vector<Ref<GameObject>> dice(
      buttons.begin(), buttons.begin() + std::min<std::size_t>(2, buttons.size()));
  // Two dice fit the two entries of count. A count equals the pips shown, so from none the targets
  // 4 and 6 take four and six taps.
  if (!kit::StepFaceRow(dice, kit::TappedControl(engine()), count, correctOrder, kFaces)) return;
  kit::DropThePlank(plank, DoorButton);
  kit::Tint(code1, Color::Green());
  kit::Tint(code2, Color::Green());
}

}  // namespace zv
