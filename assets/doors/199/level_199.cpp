/*
 * A tap shows the control's child 0 and then sets the alpha of the control's own image to 0; no
 * state is kept between taps.
 */
#include "assets/doors/199/level_199.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level199::Describe(FieldSet& f) {
  f.op("buttonPressed", &Level199::buttonPressed);
}

void Level199::buttonPressed() {
  GameObject& bill = kit::TappedControl(engine());
  kit::Show(kit::Child(bill, 0));
  Image* image = bill.GetComponent<Image>();
  if (!image) throw MissingReference("'" + bill.Path() + "' has no image");
  image->SetAlpha(0);
}

}  // namespace zv
