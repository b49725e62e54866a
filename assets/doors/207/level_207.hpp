#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Colour mixing: three stages, each a pair of the colours "R", "Y" and "B"
// tapped in either order (red with blue, then blue with yellow, then red with
// yellow). A finished pair shows its mixed colour on the palette and on the
// board; any other tap clears every mix and starts again from the first pair.
class Level207 : public Component {
 public:
  static constexpr int kStages = 3;

  Ref<GameObject> pallete;  // children 0 to 2: the mixes; the colour buttons after them
  Ref<GameObject> board;    // children 0 to 2: what each mix paints
  int count = 0;            // twice the stage plus the taps made in it
  std::string prev = "Z";
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void buttonTapped();
  void resetGame();
};

}  // namespace zv
