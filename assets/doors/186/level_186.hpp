#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four vents on the steam pipe, each tap turning its louvre on to the next
// setting (children 0 to 3) and from the last back to shut. With every vent
// set as the pipe's chalk marks ask, the vents lock, the steam draws off: the
// four clouds (children 0 to 3 of the mirror) lift and the code shows.
class Level186 : public Component {
 public:
  static constexpr int kSettings = 4;
  static constexpr int kClouds = 4;
  static constexpr std::array<int, 4> kCorrectOrder = {3, 2, 4, 1};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<GameObject> code;                  // under the mirror, after its clouds
  std::array<int, 4> count{};            // the setting of each vent plus 1, 0 for shut
  std::array<int, 4> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
