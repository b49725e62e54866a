#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four gaps in the mosaic frieze over the pool, each tap setting the next of
// the four motifs (fish, shell, wave, star: children 0 to 3) and then the bare
// grout again. With every gap holding the motif the frieze's run asks for, the
// tiles set and the medallion shows the code.
class Level181 : public Component {
 public:
  static constexpr int kMotifs = 4;
  static constexpr std::array<int, 4> kCorrectOrder = {2, 3, 4, 1};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<GameObject> code;
  std::array<int, 4> count{};  // the motif shown in each gap plus 1, 0 for bare grout
  std::array<int, 4> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
