#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four hooks of a pegboard, each stepping through three tools and back to bare.
// With every hook holding the tool it is meant for (the first one bare), the
// hooks lock and the code shows.
class Level47 : public Component {
 public:
  static constexpr int kFaces = 3;
  static constexpr std::array<int, 4> kCorrectOrder = {0, 1, 3, 2};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"; children 0-2 are the faces
  Ref<GameObject> Code;
  std::array<int, 4> correctOrder{};  // the face to reach on each button, plus 1; 0 for none
  std::array<int, 4> count{};         // the face shown on each button, plus 1; 0 for none

  static void Describe(FieldSet& f);
  void Start() override;

  void buttonTapped();
};

}  // namespace zv
