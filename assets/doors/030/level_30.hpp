#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 30: a 3 x 3 grid of numbered buttons, of which 1, 2, 3, 4 must be tapped
// in that order. A right tap leaves a mark; a wrong one shows a cross for a
// moment, with the grid locked, and wipes the marks. The finished order shows
// every button's last face.
class Level30 : public Component {
 public:
  static constexpr int kOrderLength = 4;
  static constexpr int kGridSize = 9;
  static constexpr float kCrossSeconds = 0.3f;

  // Entry n-1 is grid button n: child 0 its cross, child 1 its mark, child 2
  // what it shows once the order is done.
  std::vector<Ref<GameObject>> buttonGrid;
  int buttonCounter = 1;  // the grid button expected next

  static void Describe(FieldSet& f);

  // A panel hidden under a cross loses the wait that ends it; when it is shown
  // again the crosses are gone and the grid answers taps.
  void OnEnable() override;
  void GridCheck();
};

}  // namespace zv
