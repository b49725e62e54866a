/*
 * Plays one of two states on a single animator; it remembers nothing between calls, so either can
 * be called at any time.
 */
#include "assets/doors/015/level_15.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level15::Describe(FieldSet& f) {
  f.field("slidePanelAnim", &Level15::slidePanelAnim)
      .op("SlidePanel", &Level15::SlidePanel)
      .op("SlideIdle", &Level15::SlideIdle);
}

void Level15::SlidePanel() {
  kit::PlayState(slidePanelAnim, "SlideLeft");
}

void Level15::SlideIdle() {
  kit::PlayState(slidePanelAnim, "Idle");
}

}  // namespace zv
