#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Six numbered controls tapped in a set order. A right tap shows the control's
// child 0 (a tick); a wrong one shows its child 1 (a cross), starts the order
// over and wipes every mark half a second later. The sixth right tap takes the
// first and the last control of `buttons` away.
class Level133 : public Component {
 public:
  static constexpr std::array<int, 6> order{8, 3, 5, 2, 7, 6};
  static constexpr float kWipeSeconds = 0.5f;

  std::vector<Ref<GameObject>> buttons;
  int counter = 0;  // right taps so far

  static void Describe(FieldSet& f);

  void ButtonPressed();

 private:
  Routine WipeMarks();
};

}  // namespace zv
