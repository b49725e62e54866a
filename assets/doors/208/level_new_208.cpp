/*
 * A tap steps one button's count, writes it on the label and compares all counts with the target;
 * a match writes the code and disables the row.
 */
#include "assets/doors/208/level_new_208.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void LevelNew208::Describe(FieldSet& f) {
  f.field("code", &LevelNew208::code).op("pressed", &LevelNew208::pressed);
}

void LevelNew208::pressed() {
  GameObject& button = kit::TappedControl(engine());
  const int i = kit::NumberOf(button);
  if (i < 0 || i >= kButtons) throw MissingReference("no number button " + std::to_string(i));
  int& v = count[static_cast<std::size_t>(i)];
  ++v;
  // The first button at 5 rises to 6 and is moved on to 7 at once.
  if (i == 0 && v == kSkipped) v = kSkipped + 1;
  // 9 wraps to 1, so 0 occurs only before a button's first tap.
  if (v == 10) v = 1;
  Text* label = kit::Child(button, 0).GetComponent<Text>();
  if (!label) throw MissingReference("'" + button.Path() + "' has no number to show");
  label->text = std::to_string(v);
  checkCode(button);
}

void LevelNew208::checkCode(GameObject& button) {
  if (count != correct) return;
  code->text = kCode;
  GameObject* parent = button.parent();
  if (!parent) throw MissingReference("'" + button.Path() + "' stands in no row");
  for (int k = 0; k < kButtons; ++k) kit::Disable(kit::Child(*parent, k));
}

}  // namespace zv
