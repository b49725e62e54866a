#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Nine escapement wheels in the repair tray, children 0 to 8 of one tray; the
// wheels named 1 and 2 are the two the movement needs. Each right tap marks its
// wheel; the second right tap (the same wheel twice counts too) clears the
// marks and shows what lies under every wheel. A wrong wheel shows its cross
// for a moment with the tray locked and wipes the marks. The keeper's sketch
// zooms in and out on a tap.
class Level165 : public Component {
 public:
  static constexpr int kGridSize = 9;
  static constexpr float kCrossSeconds = 0.3f;

  // Entries 0 and 1 are wheels 1 and 2; each wheel: child 0 cross, child 1
  // mark, child 2 what the solved tray shows.
  std::vector<Ref<GameObject>> buttonGrid;
  int buttonCounter = 1;
  int zoomCounter = 0;

  static void Describe(FieldSet& f);

  void OnEnable() override;
  void GridCheck();
  void designZoom();
};

}  // namespace zv
