/*
 * OpenLid leaves the whole lid order to StepLidOrder, giving it the boxes, the tapped control and
 * the number expected next. OpenCodesheet is an operation of its own that opens the sheet and
 * hides the folded paper.
 */
#include "assets/doors/128/level_128.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level128::Describe(FieldSet& f) {
  f.field("boxes", &Level128::boxes)
      .field("paper", &Level128::paper)
      .field("codeSheetAnim", &Level128::codeSheetAnim)
      .op("OpenLid", &Level128::OpenLid)
      .op("OpenCodesheet", &Level128::OpenCodesheet);
}

void Level128::OpenLid() {
  kit::StepLidOrder(boxes, kit::TappedControl(engine()), buttonCounter, kLidOrderLength,
                    kLidResting);
}

void Level128::OpenCodesheet() {
  kit::PlayState(codeSheetAnim, "CodeOpen");
  kit::Hide(paper);
}

}  // namespace zv
