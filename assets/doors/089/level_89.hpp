#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Seven star counters laid out as the dipper, each from 1 up to 9 and round to 1 again. With every
// counter on its star's magnitude the counters lock and the star cabinet opens on its child 0.
class Level89 : public Component {
 public:
  static constexpr int kHighest = 9;
  static constexpr std::array<int, 7> kCorrectOrder = {2, 2, 1, 5, 5, 5, 1};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "6"
  Ref<GameObject> door;
  std::array<int, 7> correctOrder{};  // the number each counter must show
  std::array<int, 7> count{};         // the number each counter shows; 0 before its first tap

  static void Describe(FieldSet& f);
  void Start() override;

  void buttonTapped();
};

}  // namespace zv
