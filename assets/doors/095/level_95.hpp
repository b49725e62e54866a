#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Nine buttons of two faces each (children 0 and 1), none shown until a button
// is first tapped. With every button on its target face the buttons lock, the
// code object shows and the frame falls.
class Level95 : public Component {
 public:
  static constexpr int kButtons = 9;
  static constexpr int kUntapped = 3;
  static constexpr std::array<int, kButtons> kAnswerCount = {0, 0, 1, 1, 0, 0, 0, 1, 1};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "8"
  Ref<GameObject> text;
  Ref<Animator> frame;                      // "FrameFall"
  std::array<int, kButtons> pressCount{};   // the face shown; kUntapped before the first tap
  std::array<int, kButtons> answerCount{};  // the face each button must show

  static void Describe(FieldSet& f);
  void Start() override;

  void ButtonPressed();
};

}  // namespace zv
