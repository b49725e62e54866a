#pragma once

#include <array>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Eight pegs, each stepping through the four pictures of `sprites` (an empty
// peg before its first tap); with every peg on its target `code` shows. Nothing
// locks: the pegs keep stepping, and coming back to the target shows it again.
class Level223 : public Component {
 public:
  static constexpr std::array<int, 8> correctOrder = {3, 1, 2, 0, 3, 1, 2, 0};

  std::array<int, 8> counter = {-1, -1, -1, -1, -1, -1, -1, -1};
  std::vector<PictureRef> sprites;
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void ButtonPressed();

 private:
  void checkCode();
};

}  // namespace zv
