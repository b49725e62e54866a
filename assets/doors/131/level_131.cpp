/*
 * Advances the tapped counter, writes its number to the label, then compares all four with the
 * targets; a match disables the buttons and shows the panel's children.
 */
#include "assets/doors/131/level_131.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level131::Describe(FieldSet& f) {
  f.field("buttons", &Level131::buttons)
      .field("panel", &Level131::panel)
      .op("buttonTapped", &Level131::buttonTapped);
}

void Level131::buttonTapped() {
  GameObject& tapped = kit::TappedControl(engine());
  const int i = kit::NumberOf(tapped);
  if (i < 0 || i >= static_cast<int>(count.size()))
    throw std::out_of_range(tapped.Path() + " is not one of the four counters");
  // A reference into `count`, so the comparison further down sees the new number.
  int& step = count[static_cast<std::size_t>(i)];
  // Nine values in the round: a target of 5 is reached after five taps from the start, and again
  // after fourteen.
  step = step == kHighest ? 0 : step + 1;
  GameObject& label = kit::Child(tapped, 0);
  Text* digits = label.GetComponent<Text>();
  if (!digits) throw std::runtime_error(label.Path() + " has no label to count on");
  digits->text = std::to_string(step);

  if (count != correctOrder) return;
  for (const Ref<GameObject>& button : buttons) kit::Disable(button);
  for (const auto& child : panel->children()) kit::Show(*child);
}

}  // namespace zv
