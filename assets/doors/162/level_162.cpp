/*
 * Toggles pins and compares all sixteen holes with the score after each tap; on a match the code
 * shows and every child of the hole's parent is disabled.
 */
#include "assets/doors/162/level_162.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level162::Describe(FieldSet& f) {
  f.field("buttons", &Level162::buttons)
      .field("code", &Level162::code)
      .op("buttonTapped", &Level162::buttonTapped);
}

void Level162::buttonTapped() {
  GameObject& hole = kit::TappedControl(engine());
  const int i = kit::NumberOf(hole);
  if (i < 0 || i >= kHoles) throw MissingReference("no pin hole numbered " + std::to_string(i));
  GameObject& pin = kit::Child(hole, 0);
  const bool in = kit::IsShown(pin);
  kit::SetShown(pin, !in);
  // The entry follows the picture, not a tap count. One pin too many blocks the match just as a
  // missing one does.
  count[static_cast<std::size_t>(i)] = in ? 0 : 1;
  if (count != correctOrder) return;
  kit::Show(code);
  if (GameObject* drum = hole.parent())
    for (int k = 0; k < static_cast<int>(drum->children().size()); ++k)
      kit::Disable(kit::Child(*drum, k));
}

}  // namespace zv
