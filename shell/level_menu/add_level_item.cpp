/*
 * Fills the level grid with copies of one template and sizes this object to fit. Build creates the
 * cells, while count serves as the running number that gives each its name, its place through
 * CellPosition, its level index and its slot in listUnit. SelectLevel calls Build in its Awake and
 * uses the returned list.
 */
#include "shell/level_menu/add_level_item.hpp"

#include "engine/core/engine.hpp"
#include "shell/level_menu/level_unit.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

void AddLevelItem::Describe(FieldSet& f) {
  f.field("item", &AddLevelItem::item)
      .field("row", &AddLevelItem::row)
      .field("col", &AddLevelItem::col)
      .field("cellSize", &AddLevelItem::cellSize)
      .field("spacing", &AddLevelItem::spacing)
      .field("padding", &AddLevelItem::padding);
}

// Cells hang from the top centre of this object, `col` to a row.
Vec2 AddLevelItem::CellPosition(int k) const {
  // At least one column keeps the modulo and division below away from zero. With the default sizes
  // and k = 5, the cell is in column 1 of row 1: x = (1 - 1.5) * 250 = -125 and y = -(24 + 140 +
  // 304) = -468.
  const int across = std::max(col, 1);
  const float pitchX = cellSize.x + spacing.x, pitchY = cellSize.y + spacing.y;
  const float x = (static_cast<float>(k % across) - static_cast<float>(across - 1) / 2) * pitchX;
  const float y = -(padding + cellSize.y / 2 + static_cast<float>(k / across) * pitchY);
  return {x, y};
}

// Expects count to be 0 on entry, because it indexes a list of row * col slots. Without a template
// the slots stay null, so callers must test each entry.
const std::vector<Ref<LevelUnit>>& AddLevelItem::Build() {
  GameObject& self = gameObject();
  listUnit.assign(static_cast<std::size_t>(std::max(row * col, 0)), nullptr);
  for (int c = 0; c < col && item; ++c) {
    for (int r = 0; r < row; ++r) {
      GameObject* cell = engine().Instantiate(*item.prefab, &self);
      cell->SetLocalScale({1, 1, 1});
      // The loop order does not affect the layout, since name and position come from count alone.
      cell->SetName(std::to_string(count + 1));
      RectData& rect = cell->rect();
      rect.anchorMin = rect.anchorMax = {0.5f, 1};
      rect.anchoredPosition = CellPosition(count);
      rect.sizeDelta = cellSize;
      LevelUnit* unit =
          cell->children().empty() ? nullptr : cell->children().front()->GetComponent<LevelUnit>();
      if (unit) unit->index = count < keys::kLevelCount ? count + 1 : -1;
      listUnit[static_cast<std::size_t>(count)] = unit;
      ++count;
    }
  }
  // Rounds up, so 5 cells in 4 columns take (5 + 3) / 4 = 2 rows. The default 244 cells give 61
  // rows and a height of 48 + 61 * 304 - 24 = 18568, the last row having no spacing after it.
  const int rows = (count + std::max(col, 1) - 1) / std::max(col, 1);
  self.rect().sizeDelta.y = 2 * padding + static_cast<float>(rows) * (cellSize.y + spacing.y) -
                            (rows > 0 ? spacing.y : 0);
  return listUnit;
}

}  // namespace zv
