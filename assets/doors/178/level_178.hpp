#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Tracks in the snow: each tap stamps the next of five tracks into a snow tile,
// and past the last the snow is smooth again. With each tile under its animal's
// track the plank falls.
class Level178 : public Component {
 public:
  static constexpr int kTiles = 4;
  static constexpr int kTracks = 5;

  std::vector<Ref<GameObject>> buttons;
  std::array<int, kTiles> count = {0, 0, 0, 0};
  std::array<int, kTiles> correctOrder = {4, 2, 1, 5};
  Ref<GameObject> plank;  // carries the "PlankFall" controller
  Ref<GameObject> DoorButton;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
