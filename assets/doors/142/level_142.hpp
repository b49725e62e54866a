#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Four dosing syringes, their plungers on one of nine marks (children 0 to 8),
// each tap drawing one mark more and past the ninth back to empty. They start
// part-filled; with every plunger on its dose the syringes lock, and a second
// later they are emptied into the flask and the code shows.
class Level142 : public Component {
 public:
  static constexpr int kMarks = 9;
  static constexpr std::array<int, 4> kStart = {3, 4, 6, 7};
  static constexpr std::array<int, 4> kCorrectOrder = {6, 5, 8, 8};
  static constexpr float kRevealSeconds = 1.0f;

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<GameObject> Code;
  std::array<int, 4> count = kStart;  // the mark shown on each syringe plus 1, 0 for none
  std::array<int, 4> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();

 private:
  Routine Reveal();
};

}  // namespace zv
