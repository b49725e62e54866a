#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A letter to read, and two buttons that step through eight faces each. With
// the first on its fifth face and the second on its second, both lock and the
// code shows.
class Level12 : public Component {
 public:
  static constexpr int kFaces = 8;
  static constexpr std::array<int, 2> kCorrectOrder = {5, 2};

  Ref<Animator> letterAnim;
  std::vector<Ref<GameObject>> buttons;  // named "0" and "1"; children 0-7 are the faces
  Ref<GameObject> Code;
  std::array<int, 2> correctOrder{};  // the face to reach on each button, plus 1
  std::array<int, 2> count{};         // the face shown on each button, plus 1; 0 for none

  static void Describe(FieldSet& f);
  void Start() override;

  void OpenLetter();
  void CloseLetter();
  void buttonTapped();
};

}  // namespace zv
