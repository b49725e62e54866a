#pragma once

#include <array>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The four vegetable beds: each tap plants a bed with the next crop of
// `sprites` (peas, cabbage, carrots, potatoes, and round again); a bed starts
// bare, outside the cycle. With every bed on this year's crop the slate shows
// the code; the beds stay free.
class LevelNew213 : public Component {
 public:
  static constexpr int kCrops = 4;
  static constexpr std::array<int, 4> kCorrect = {1, 2, 3, 0};

  std::vector<PictureRef> sprites;
  Ref<GameObject> code;
  std::array<int, 4> counter{-1, -1, -1, -1};
  std::array<int, 4> correct = kCorrect;

  static void Describe(FieldSet& f);

  void ButtonPressed();
  void checkCode();
};

}  // namespace zv
