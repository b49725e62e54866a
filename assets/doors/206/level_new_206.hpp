#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// Fourteen steps over two controls in one fixed order; the slider shows how far
// the run has come and falls back to nothing on a wrong step. The whole run
// shows the code, and later taps change nothing.
class LevelNew206 : public Component {
 public:
  static constexpr int kLength = 14;
  static constexpr std::array<int, kLength> order = {0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0};

  Ref<Slider> slider;
  int counter = 0;
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void Start() override;
  void ButtonPressed();
};

}  // namespace zv
