#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 132: four stages, each a sequence of taps on the controls "0" to "3".
// A wrong tap starts the stage over, and is not itself its first tap. Each stage
// played through shows child 0 of its entry of `buttons`; after the fourth the
// taps change nothing.
class Level132 : public Component {
 public:
  static constexpr int kStages = 4;
  inline static const std::vector<int> order1{3, 2, 1, 3, 2, 1, 3};
  inline static const std::vector<int> order2{0, 1, 2, 0, 1, 3, 0, 2, 0};
  inline static const std::vector<int> order3{3, 2, 3, 2, 3, 2};
  inline static const std::vector<int> order4{0, 2, 3, 0, 2};

  std::vector<Ref<GameObject>> buttons;  // entry k: child 0 shows when stage k+1 is done
  int numberCounter = 0;                 // the stage being played; 4 when all are done
  int counter = 0;                       // right taps so far in this stage

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
