#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The time lock's four knobs, children 0 to 3 of one lock plate. Each knob is
// named by its number of positions (a triangle knob "3", a hexagon "6"): a tap
// turns it one position clockwise and counts it, wrapping after a full turn.
// The counters belong to the knobs' places on the plate, not to their names.
// With every knob back on its zero position the code shows and the knobs lock.
class Level237 : public Component {
 public:
  static constexpr int kDials = 4;

  Ref<GameObject> code;
  std::array<int, kDials> counter = {2, 1, 2, 0};

  static void Describe(FieldSet& f);

  void pressed();
  void Rotate(float angle, GameObject& dial);
  void checkCode(GameObject& dial);
};

}  // namespace zv
