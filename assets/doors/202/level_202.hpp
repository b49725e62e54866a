#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The four ballerinas of the music box: each tap sets the tapped figurine in
// the next of four poses (children 0 to 3), and the tap after the last leaves
// her pedestal bare. With every dancer in her finale pose the figurines lock
// and the code shows.
class Level202 : public Component {
 public:
  static constexpr int kPoses = 4;
  static constexpr std::array<int, 4> kCorrectOrder = {1, 3, 4, 2};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<GameObject> code;
  std::array<int, 4> count{};  // the pose shown plus 1, 0 for a bare pedestal
  std::array<int, 4> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
