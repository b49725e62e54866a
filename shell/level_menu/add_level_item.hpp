#pragma once

#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

class LevelUnit;

// Builds the level menu's grid from one cell template: `row` × `col` cells,
// named 1, 2, … in reading order, laid out `col` across from the top of this
// object, which grows to hold them all.
class AddLevelItem : public Component {
 public:
  TemplateRef item;
  int row = 61;
  int col = 4;
  Vec2 cellSize{230, 280};
  Vec2 spacing{20, 24};
  float padding = 24;  // above the first row and below the last
  std::vector<Ref<LevelUnit>> listUnit;
  int count = 0;

  static void Describe(FieldSet& f);
  // Makes the cells; every cell beyond the game's levels reads "Coming Soon".
  const std::vector<Ref<LevelUnit>>& Build();

 private:
  Vec2 CellPosition(int k) const;
};

}  // namespace zv
