#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 18: two buttons, "0" and "1", tapped in a set order of seven. A wrong
// tap starts the order again without counting as its first tap; the finished
// order shows the two halves of the code and then ignores further taps.
class Level18 : public Component {
 public:
  static constexpr std::array<int, 7> kOrder = {0, 1, 0, 0, 0, 1, 1};

  std::array<int, 7> order{};
  int counter = 0;  // how many taps of the order are done
  Ref<GameObject> text1;
  Ref<GameObject> text2;

  static void Describe(FieldSet& f);

  void Start() override;
  void ButtonPressed();
};

}  // namespace zv
