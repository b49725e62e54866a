#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The carillon's pin drum: sixteen pin holes, each tap sets or pulls the pin
// (child 0 of the hole). With exactly the eight pins of the score in, the drum
// plays, the code plate shows and the holes lock.
class Level162 : public Component {
 public:
  static constexpr int kHoles = 16;

  std::vector<Ref<GameObject>> buttons;
  Ref<GameObject> code;
  std::array<int, kHoles> count{};
  std::array<int, kHoles> correctOrder = {0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0};

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
