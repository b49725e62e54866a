#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 85: nine star buttons of a 3 x 3 grid, to be tapped 1 to 9 along the
// line of the star chart. A right tap lights its star; a wrong one shows a cross
// for a moment, with the grid locked, and puts every star out. The ninth star
// puts the lights out and shows the code.
class Level85 : public Component {
 public:
  static constexpr int kOrderLength = 9;
  static constexpr int kGridSize = 9;
  static constexpr float kCrossSeconds = 0.3f;

  // Entry n-1 is grid button n: child 0 its cross, child 1 its light.
  std::vector<Ref<GameObject>> buttonGrid;
  Ref<GameObject> Code;
  int buttonCounter = 1;  // the grid button expected next

  static void Describe(FieldSet& f);

  // A panel hidden under a cross loses the wait that ends it; when it is shown
  // again the crosses are gone and the grid answers taps.
  void OnEnable() override;
  void GridCheck();
};

}  // namespace zv
