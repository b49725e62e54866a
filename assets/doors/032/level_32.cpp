/*
 * Passes each lid tap to the toolkit with the boxes, the expected number and the resting state,
 * keeping only `buttonCounter` between taps. Opening the code sheet is a separate op that reads no
 * lid state.
 */
#include "assets/doors/032/level_32.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level32::Describe(FieldSet& f) {
  f.field("boxes", &Level32::boxes)
      .field("codeSheetAnim", &Level32::codeSheetAnim)
      .op("OpenLid", &Level32::OpenLid)
      .op("OpenCodesheet", &Level32::OpenCodesheet);
}

void Level32::OpenLid() {
  kit::StepLidOrder(boxes, kit::TappedControl(engine()), buttonCounter, kLidOrderLength,
                    kLidResting);
}

void Level32::OpenCodesheet() {
  kit::PlayState(codeSheetAnim, "CodeOpen");
}

}  // namespace zv
