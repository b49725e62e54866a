/*
 * Turns the tapped wheel to its next word, writes it on the label in child 0 and compares the five
 * positions with kTarget. The wheel's number, the word list and the label are checked first, so a
 * failed tap leaves the position as it was.
 */
#include "assets/doors/217/level_new_217.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void LevelNew217::Describe(FieldSet& f) {
  f.field("strings", &LevelNew217::strings)
      .field("code", &LevelNew217::code)
      .op("pressed", &LevelNew217::pressed);
}

void LevelNew217::pressed() {
  GameObject& wheel = kit::TappedControl(engine());
  const int i = kit::NumberOf(wheel);
  if (i < 0 || i >= kWheels) throw std::out_of_range("'" + wheel.Path() + "' is not a wheel");
  if (strings.empty()) throw std::runtime_error("the wheels have no words to turn through");
  Text* label = kit::Child(wheel, 0).GetComponent<Text>();
  if (!label) throw std::runtime_error(wheel.Path() + " has no label for its word");
  int& v = count[static_cast<std::size_t>(i)];
  // With four words, -1 goes to 0 and 3 goes back to 0. kTarget holds a 3, so fewer than four
  // words would put the target out of reach.
  v = v + 1 >= static_cast<int>(strings.size()) ? 0 : v + 1;
  label->text = strings[static_cast<std::size_t>(v)];
  if (GameObject* wheels = wheel.parent()) checkCode(*wheels);
}

void LevelNew217::checkCode(GameObject& wheels) {
  if (count != kTarget) return;
  code->text = kCode;
  const int n = std::min<int>(kWheels, static_cast<int>(wheels.children().size()));
  for (int k = 0; k < n; ++k) kit::Disable(kit::Child(wheels, k));
}

}  // namespace zv
