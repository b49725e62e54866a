#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Four moon stones in a dark hall. Each stone is a mark counter: its phases are
// children 0 to 3, a tap shows the next one, and after the full moon none. With
// all four full the stone lid slides away from the code. The torch lever lights
// the hall and puts it out again.
class Level150 : public Component {
 public:
  static constexpr int kStones = 4;
  static constexpr int kMarks = 4;
  static constexpr float kRevealSeconds = 0.5f;

  std::array<int, kStones> count = {0, 0, 0, 0};
  std::array<int, kStones> correctOrder = {4, 4, 4, 4};
  std::vector<Ref<GameObject>> buttons;
  Ref<GameObject> Code;
  Ref<GameObject> panel;
  Ref<GameObject> light;

  static void Describe(FieldSet& f);

  void buttonTapped();
  void SwitchOnLight();
  void SwitchOffLight();

 private:
  Routine Reveal();
};

}  // namespace zv
