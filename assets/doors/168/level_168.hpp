#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The four quarter-chime discs of the tower: each tap lights one more quarter
// of a disc (children 0 to 3 for one to four quarters), and after the full disc
// none. With every disc on the quarters its bell chimes the discs lock and the
// code shows.
class Level168 : public Component {
 public:
  static constexpr int kQuarters = 4;
  static constexpr std::array<int, 4> kCorrectOrder = {4, 3, 2, 1};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<GameObject> code;
  std::array<int, 4> count{};  // the quarters lit, 0 for a dark disc
  std::array<int, 4> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
