#pragma once

#include <array>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The florist's nine plots: each carries its number of stems on a label, and
// each tap plants it with the next of three flowers (sprites 1 to 3, round
// again; entry 0 is the bare plot a tap never brings back). When the stems of
// each flower add up to the order card's totals, the code shows.
class Level212 : public Component {
 public:
  static constexpr int kPlots = 9;
  static constexpr int kRed = 48;
  static constexpr int kGreen = 27;
  static constexpr int kBlue = 35;

  std::vector<PictureRef> sprites;
  Ref<GameObject> code;
  std::vector<Ref<GameObject>> buttons;  // named "0" to "8"
  int redCount = 0;
  int greenCount = 0;
  int blueCount = 0;
  std::array<int, kPlots> counter{};

  static void Describe(FieldSet& f);

  void ButtonPressed();
  void checkCode();
};

}  // namespace zv
