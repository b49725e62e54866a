/*
 * Mirrors six scrollbar values and opens the board when they equal the answers. CheckValue stores
 * the moved scrollbar's value, recounts the matches from zero and, at six, shows the board's child
 * 0 and hides the scrollbars.
 */
#include "assets/doors/077/level_77.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level77::Describe(FieldSet& f) {
  f.field("scrolls", &Level77::scrolls).op("CheckValue", &Level77::CheckValue);
}

void Level77::CheckValue() {
  const GameObject& moved = kit::TappedControl(engine());
  for (std::size_t i = 0; i < scrolls.size() && i < values.size(); ++i) {
    // The moved scrollbar is found by name; entries that do not match keep their last stored or
    // starting value.
    if (scrolls[i]->gameObject().name() == moved.name()) values[i] = scrolls[i]->value;
  }
  count = 0;
  for (std::size_t j = 0; j < values.size(); ++j) {
    // The markers step in halves, so their values are exact.
    if (values[j] == answers[j]) ++count;
  }
  if (count < kMarkers) return;
  GameObject* board = scrolls.at(0)->gameObject().parent();
  if (!board) throw MissingReference("the first marker has no board around it");
  kit::Show(kit::Child(*board, 0));
  for (const Ref<Scrollbar>& s : scrolls) kit::Hide(s->gameObject());
}

}  // namespace zv
