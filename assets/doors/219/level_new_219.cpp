/*
 * Advances the tapped glass's colour index, tints the glass from `colors` and writes the code once
 * all seven indices equal kTarget.
 */
#include "assets/doors/219/level_new_219.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void LevelNew219::Describe(FieldSet& f) {
  f.field("code", &LevelNew219::code).op("pressed", &LevelNew219::pressed);
}

void LevelNew219::pressed() {
  GameObject& glass = kit::TappedControl(engine());
  const int i = kit::NumberOf(glass);
  if (i < 0 || i >= kGlasses) throw std::out_of_range("'" + glass.Path() + "' is not a glass");
  int& v = count[static_cast<std::size_t>(i)];
  // Index 3 goes to 4 and 4 back to 0, so `colors` is never read past its end.
  v = v + 1 >= kColours ? 0 : v + 1;
  kit::Tint(glass, colors[static_cast<std::size_t>(v)]);
  checkCode();
}

void LevelNew219::checkCode() {
  if (count == kTarget) code->text = kCode;
}

}  // namespace zv
