#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scrollbar.hpp"

namespace zv {

// Three choice buttons and a scrollbar. With a choice made, the scrollbar at
// either end writes one digit, a different one for each end and each choice;
// anywhere between, the label is empty.
class Level68 : public Component {
 public:
  static constexpr int kNoChoice = 123;
  static constexpr int kChoices = 3;

  Ref<Scrollbar> scroll;
  Ref<Text> text;
  int temp = kNoChoice;  // the chosen button, 0 to 2

  static void Describe(FieldSet& f);

  void ButtonPressed();
  void ScrollMove();

  // The digit a choice writes with the scrollbar at 1 (`atTop`) or at 0.
  static std::string DigitFor(int choice, bool atTop);
};

}  // namespace zv
