/*
 * A tap moves one bar and its entry in `moveCount` together, then compares all depths with
 * `times`; the two must stay in step, since the way back up is worked out from the count.
 */
#include "assets/doors/067/level_67.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas_space.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level67::Describe(FieldSet& f) {
  f.field("doorButton", &Level67::doorButton)
      .field("plank", &Level67::plank)
      .field("buttons", &Level67::buttons)
      .op("MoveAandCheck", &Level67::MoveAandCheck);
}

void Level67::MoveAandCheck() {
  GameObject& bar = kit::TappedControl(engine());
  // Held by reference, so the changes below update the stored depth; a bar number outside the
  // array throws.
  int& down = moveCount.at(static_cast<std::size_t>(kit::NumberOf(bar)));
  // The panel lies on the canvas, where a world unit spans many canvas units.
  constexpr float kNotch = kNotchWorldUnits * kCanvasUnitsPerWorldUnit;
  const Vec3 p = bar.position();
  if (down < kNotches) {
    bar.SetPosition({p.x, p.y - kNotch, p.z});
    ++down;
  } else {
    // After six taps `down` is 6, so the seventh lifts the bar six notches in one move.
    bar.SetPosition({p.x, p.y + static_cast<float>(down) * kNotch, p.z});
    down = 0;
  }
  if (std::equal(moveCount.begin(), moveCount.end(), times.begin()))
    kit::DropThePlank(kit::AnimatorOf(*plank), *doorButton);
}

}  // namespace zv
