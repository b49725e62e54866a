/*
 * Sends three operations, one per bush, into Step, which differs between them only in the group
 * number and the picture list. The butterflies of the three bushes share the one `count` array, so
 * checkCode can compare them all with correctOrder after each tap.
 */
#include "assets/doors/215/level_215.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/picture_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level215::Describe(FieldSet& f) {
  f.field("sprite1", &Level215::sprite1)
      .field("sprite2", &Level215::sprite2)
      .field("sprite3", &Level215::sprite3)
      .field("code", &Level215::code)
      .op("ButtonPressed1", &Level215::ButtonPressed1)
      .op("ButtonPressed2", &Level215::ButtonPressed2)
      .op("ButtonPressed3", &Level215::ButtonPressed3);
}

void Level215::ButtonPressed1() {
  Step(0, sprite1);
}
void Level215::ButtonPressed2() {
  Step(1, sprite2);
}
void Level215::ButtonPressed3() {
  Step(2, sprite3);
}

void Level215::Step(int group, const std::vector<PictureRef>& pictures) {
  GameObject& tapped = kit::TappedControl(engine());
  // Names are numbered from 0 within each bush: control 1 of the third bush gives 1 +
  // kGroupStart[2] = 1 + 4 = entry 5.
  const int entry = kit::NumberOf(tapped) + kGroupStart[static_cast<std::size_t>(group)];
  if (entry < 0 || entry >= kEntries)
    throw MissingReference("'" + tapped.Path() + "' is not one of the seven butterflies");
  kit::StepPicture(tapped, count[static_cast<std::size_t>(entry)], pictures, kPatterns);
  checkCode();
}

void Level215::checkCode() {
  if (kit::AllOnTarget(count, correctOrder)) kit::Show(code);
}

}  // namespace zv
