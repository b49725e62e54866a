#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Six glass elbows of a still, the first six children of one parent, each
// turned a quarter clockwise by a tap. With every elbow at its angle the vapour
// runs through to the receiver: the receiver's button shows and the still's
// lamp (child 6 of the same parent) turns green.
class Level140 : public Component {
 public:
  static constexpr int kTiles = 6;
  static constexpr std::array<float, kTiles> kTargets = {270, 180, 90, 270, 90, 270};

  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void Rotate();
};

}  // namespace zv
