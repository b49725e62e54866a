/*
 * Advances a count the caller holds, wrapping at the top, and writes it on the button's label.
 */
#include "levels/toolkit/number_counter.hpp"

#include <stdexcept>
#include <string>

#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv::kit {

void StepCounter(GameObject& button, int& count, int highest, int lowest) {
  // With 1 to 9, 8 becomes 9 and 9 becomes 1. The count is stored before the label is checked.
  count = count >= highest ? lowest : count + 1;
  GameObject& label = Child(button, 0);
  Text* text = label.GetComponent<Text>();
  if (!text) throw std::runtime_error(label.Path() + " has no label to count on");
  text->text = std::to_string(count);
}

}  // namespace zv::kit
