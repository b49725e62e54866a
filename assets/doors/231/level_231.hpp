#pragma once

#include <array>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The three keyholes of the dual-control lock: each tap puts the next key of
// `sprites` into the tapped keyhole, round after the last; a keyhole starts
// empty, outside the cycle. With the right key in every keyhole `code` shows;
// the keyholes stay free and a later match shows it again.
class Level231 : public Component {
 public:
  static constexpr int kKeys = 5;
  static constexpr std::array<int, 3> kCorrect = {4, 2, 0};

  std::vector<PictureRef> sprites;
  Ref<GameObject> code;
  std::array<int, 3> counter{-1, -1, -1};
  std::array<int, 3> correct = kCorrect;

  static void Describe(FieldSet& f);

  void ButtonPressed();
  void checkCode();
};

}  // namespace zv
