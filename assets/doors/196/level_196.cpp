/*
 * Opens the paper on a tap: the tapped control's first child is shown, then `paper` plays its
 * "Open" state.
 */
#include "assets/doors/196/level_196.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level196::Describe(FieldSet& f) {
  f.field("paper", &Level196::paper).op("OpenPaper", &Level196::OpenPaper);
}

void Level196::OpenPaper() {
  kit::Show(kit::Child(kit::TappedControl(engine()), 0));
  kit::PlayState(paper, "Open");
}

}  // namespace zv
