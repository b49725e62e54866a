/*
 * Toggles one animator between two states: `clicked` picks the state to play and then flips, so
 * the first tap after Start plays "ZoomMobile".
 */
#include "assets/doors/025/level_25.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level25::Describe(FieldSet& f) {
  f.field("mobileAnim", &Level25::mobileAnim).op("ZoomMobile", &Level25::ZoomMobile);
}

void Level25::Start() {
  clicked = false;
}

void Level25::ZoomMobile() {
  kit::PlayState(mobileAnim, clicked ? "ZoomMobileOut" : "ZoomMobile");
  clicked = !clicked;
}

}  // namespace zv
