/*
 * Steps the tapped tag's counter and, once all six match, locks and greens the first four children
 * of its parent. The tapped tag is handed on to checkCode because the component keeps no reference
 * to the tags.
 */
#include "assets/doors/233/level_233.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level233::Describe(FieldSet& f) {
  f.op("pressed", &Level233::pressed);
}

void Level233::pressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int i = kit::NumberOf(tapped);
  if (i < 0 || i >= kTags) throw std::out_of_range(tapped.Path() + " is not one of the tags");
  kit::StepCounter(tapped, counter[static_cast<std::size_t>(i)], kHighest);
  checkCode(tapped);
}

void Level233::checkCode(GameObject& tapped) {
  if (counter != correct) return;
  GameObject* parent = tapped.parent();
  if (!parent) throw std::runtime_error(tapped.Path() + " has no parent to light");
  for (int k = 0; k < kLit; ++k) {
    // Here k is a place under the parent, whereas pressed picks a counter by the tag's own number.
    GameObject& tag = kit::Child(*parent, k);
    kit::Disable(tag);
    kit::Tint(tag, Color::Green());
  }
}

}  // namespace zv
