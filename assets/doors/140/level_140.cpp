#include "assets/doors/140/level_140.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level140::Describe(FieldSet& f) {
  f.field("doorButton", &Level140::doorButton).op("Rotate", &Level140::Rotate);
}

void Level140::Rotate() {
  GameObject& tile = kit::TappedControl(engine());
  tile.SetLocalRotation(tile.localRotation() - 90.0f);
  GameObject* tiles = tile.parent();
  if (!tiles) throw std::runtime_error(tile.Path() + " has no row of tiles around it");
  // Angles are whole quarter turns, kept in [0, 360), so they compare exactly;
  // a tile set off the quarters never counts.
  for (int i = 0; i < kTiles; ++i) {
    if (kit::Child(*tiles, i).localRotation() != kTargets[static_cast<std::size_t>(i)]) return;
  }
  kit::Show(doorButton);
  kit::Tint(kit::Child(*tiles, kTiles), Color::Green());
}

}  // namespace zv
