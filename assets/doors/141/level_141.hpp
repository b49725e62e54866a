#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four atoms of a molecule kit, each tap giving it one more bond stick (marks
// 0 to 3 for one to four bonds) and then none again. With each atom holding as
// many bonds as its element makes, the atoms lock and the code shows.
class Level141 : public Component {
 public:
  static constexpr int kMarks = 4;
  static constexpr std::array<int, 4> kCorrectOrder = {3, 2, 4, 1};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<GameObject> Code;
  std::array<int, 4> count{};  // the step of each atom: the mark shown plus 1, 0 for none
  std::array<int, 4> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
