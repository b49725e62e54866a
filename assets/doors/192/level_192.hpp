#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The four empty niches over the still pool: each tap puts the next of the
// room's four things in a niche (children 0 to 3: towel, bucket, tap, duck),
// and after the duck the niche is empty again. With each niche holding what its
// reflection in the water shows, the niches lock and the drained pool shows the code.
class Level192 : public Component {
 public:
  static constexpr int kThings = 4;
  static constexpr std::array<int, 4> kCorrectOrder = {3, 1, 4, 2};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<GameObject> code;
  std::array<int, 4> count{};
  std::array<int, 4> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
