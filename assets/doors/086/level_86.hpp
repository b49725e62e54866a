#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four planet counters on the orrery's console, each from 1 up to 10 and round to 1 again. With
// every counter on its planet's number of moons the counters lock and the code shows.
class Level86 : public Component {
 public:
  static constexpr int kHighest = 10;
  static constexpr std::array<int, 4> kCorrectOrder = {7, 2, 9, 8};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<GameObject> code;
  std::array<int, 4> correctOrder{};  // the number each counter must show
  std::array<int, 4> count{};         // the number each counter shows; 0 before its first tap

  static void Describe(FieldSet& f);
  void Start() override;

  void buttonTapped();
};

}  // namespace zv
