#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Four button panels played in turn, each by three taps in its own order. A
// panel is named by its number and holds its six buttons, named 0 to 5, as
// children 0 to 5; child 0 of a button is its mark. A finished panel shows its
// entry of `answerPanel`; after the second the page turns: `panels` 0 to 3 go
// and, a little later, 4 to 7 come.
class Level134 : public Component {
 public:
  static constexpr std::array<int, 3> order1{0, 2, 3};
  static constexpr std::array<int, 3> order2{1, 2, 5};
  static constexpr std::array<int, 3> order3{2, 3, 5};
  static constexpr std::array<int, 3> order4{0, 1, 2};
  static constexpr std::array<std::array<int, 3>, 4> kOrders{order1, order2, order3, order4};
  static constexpr int kButtonsPerPanel = 6;
  static constexpr float kWipeSeconds = 0.5f;
  static constexpr float kPageOffSeconds = 0.5f;
  static constexpr float kPageOnSeconds = 2.0f;

  std::vector<Ref<GameObject>> buttonPanels;
  std::vector<Ref<GameObject>> answerPanel;
  std::vector<Ref<GameObject>> panels;
  int panelCounter = 0;   // the panel being played; 4 when all are done
  int buttonCounter = 0;  // right taps on that panel

  static void Describe(FieldSet& f);

  void ButtonPressed();

 private:
  Routine WipeMarks(int panel);
  Routine TurnPage();
};

}  // namespace zv
