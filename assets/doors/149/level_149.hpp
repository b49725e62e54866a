#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Six guests seated at the feast table. A guest tapped on the bench takes the
// first empty chair (its token, child 0, moves there); a chair tapped sends its
// guest back. With the seating of the steward's plan the plank drops.
class Level149 : public Component {
 public:
  static constexpr int kSeats = 6;
  static constexpr int kEmpty = 9;
  static constexpr int kFirstSlot = 6;  // slot a is the control named a + 6
  using Seating = std::array<int, kSeats>;

  std::vector<Ref<GameObject>> buttons;    // the guests, named "0" to "5"
  std::vector<Ref<GameObject>> positions;  // the chairs
  Seating positionRecorder = {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
  int counter = 0;  // the chair of the last placement
  // The two knights and the two squires look alike, so either of each pair fits.
  Seating correctOrder1 = {1, 0, 5, 4, 2, 3};
  Seating correctOrder2 = {1, 5, 0, 4, 3, 2};
  Seating correctOrder3 = {1, 0, 5, 4, 3, 2};
  Seating correctOrder4 = {1, 5, 0, 4, 2, 3};
  Ref<GameObject> plank;
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void NumberPressed();
  void PositionPressed();
};

}  // namespace zv
