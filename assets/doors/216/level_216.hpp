#pragma once

#include <array>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four sunflowers, each tap turning one head a quarter on through the four
// pictures of `sprites`; with every head on the first picture (towards the
// sun) the code shows. They start turned away, at 2, 3, 1 and 2.
class Level216 : public Component {
 public:
  static constexpr int kFlowers = 4;
  static constexpr int kTurns = 4;

  std::vector<PictureRef> sprites;
  Ref<GameObject> code;
  std::array<int, kFlowers> count = {2, 3, 1, 2};
  std::array<int, kFlowers> correctOrder = {0, 0, 0, 0};

  static void Describe(FieldSet& f);

  void ButtonPressed();

 private:
  void checkCode();
};

}  // namespace zv
