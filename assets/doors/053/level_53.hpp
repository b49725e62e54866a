#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Six counters, each a button whose child 0 shows how often it was tapped,
// from 1 up to 10 and round to 1 again. With every counter on its target the
// counters lock and the code shows.
class Level53 : public Component {
 public:
  static constexpr int kHighest = 10;
  static constexpr std::array<int, 6> kCorrectOrder = {7, 3, 2, 4, 6, 5};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "5"
  Ref<GameObject> code;
  std::array<int, 6> correctOrder{};  // the number each counter must show
  std::array<int, 6> count{};         // the number each counter shows; 0 before its first tap

  static void Describe(FieldSet& f);
  void Start() override;

  void buttonTapped();
};

}  // namespace zv
