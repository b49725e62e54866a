#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// Two switches (on while their child 1 shows) stepped through four states in
// turn. Each state needs both switches changed, so it is reached on an even
// press; a mismatch on an even press starts over. The slider shows the states
// reached, and at its maximum the plank drops and the door button shows.
class Level136 : public Component {
 public:
  static constexpr int kStates = 4;

  std::vector<Ref<GameObject>> buttons;
  int buttonNumber1 = 0;  // switch 0 on
  int buttonNumber2 = 0;  // switch 1 on
  static constexpr std::array<int, 8> order{1, 0, 0, 1,
                                            1, 0, 0, 1};  // (switch 0, switch 1) per state
  int numberCounter = 0;                                  // states reached
  int counter = 0;                                        // presses since the last reset
  Ref<Slider> slider;
  std::vector<Ref<GameObject>> planks;
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void ButtonPressed();
  void Update() override;

 private:
  void ReadSwitches();
};

}  // namespace zv
