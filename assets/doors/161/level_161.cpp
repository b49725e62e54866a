#include "assets/doors/161/level_161.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level161::Describe(FieldSet& f) {
  f.field("answerPanel", &Level161::answerPanel)
      .field("buttons", &Level161::buttons)
      .op("Rotate", &Level161::Rotate);
}

void Level161::Rotate() {
  GameObject& disc = kit::TappedControl(engine());
  disc.SetLocalRotation(disc.localRotation() + kTurn);
  CheckCode();
}

void Level161::CheckCode() {
  if (counter >= kStages) return;
  if (buttons.size() < static_cast<std::size_t>(kDiscs))
    throw MissingReference("Level161 needs " + std::to_string(kDiscs) + " discs");
  const auto base = static_cast<std::size_t>(counter * kDiscs);
  // Whole quarter turns read back exactly (the angle is normalised to [0, 360)),
  // so an exact comparison is the one that matches only the drawn positions.
  for (std::size_t k = 0; k < static_cast<std::size_t>(kDiscs); ++k)
    if (buttons[k]->rotation() != static_cast<float>(order1[base + k])) return;
  kit::Show(kit::Child(kit::Child(answerPanel, counter), 0));
  ++counter;
  if (counter == kStages)
    for (int k = 0; k < kDiscs; ++k) kit::Disable(buttons[static_cast<std::size_t>(k)]);
}

}  // namespace zv
