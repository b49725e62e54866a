/*
 * ButtonPressed stores the tapped choice in `temp` and marks it in its row; ScrollMove combines
 * that choice with the bar's position to write a digit. The text therefore depends on both, and
 * only the two ends of the bar give a digit.
 */
#include "assets/doors/068/level_68.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level68::Describe(FieldSet& f) {
  f.field("scroll", &Level68::scroll)
      .field("text", &Level68::text)
      .op("ButtonPressed", &Level68::ButtonPressed)
      .op("ScrollMove", &Level68::ScrollMove);
}

std::string Level68::DigitFor(int choice, bool atTop) {
  struct Ends {
    const char* top;
    const char* bottom;
  };
  // Indexed by choice number: choice 1 gives "9" at the top and "3" at the bottom.
  static constexpr std::array<Ends, kChoices> kDigits = {{{"4", "5"}, {"9", "3"}, {"2", "8"}}};
  const Ends& ends = kDigits.at(static_cast<std::size_t>(choice));
  return atTop ? ends.top : ends.bottom;
}

void Level68::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  // Centring the bar first clears the digit of the choice before.
  scroll->SetValue(0.5f);
  temp = kit::NumberOf(tapped);
  GameObject* row = tapped.parent();
  if (!row) throw MissingReference("'" + tapped.Path() + "' is not in a row of choices");
  for (int k = 0; k < kChoices; ++k) {
    GameObject& choice = kit::Child(*row, k);
    // Comparing addresses marks the tapped choice alone and clears the mark on the others.
    kit::SetShown(kit::Child(choice, 0), &choice == &tapped);
  }
}

void Level68::ScrollMove() {
  // With no choice made there is no digit pair to look up, so the text is left alone.
  if (temp == kNoChoice) return;
  const float v = scroll->value;
  // The ends are matched exactly: a value of 0.99 clears the text.
  if (v == 0.0f) {
    text->text = DigitFor(temp, false);
  } else if (v == 1.0f) {
    text->text = DigitFor(temp, true);
  } else {
    text->text.clear();
  }
}

}  // namespace zv
