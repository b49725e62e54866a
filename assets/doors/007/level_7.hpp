#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// Eight buttons to tap in their order; a slider shows how far the run has got,
// and a full run writes the code.
class Level7 : public Component {
 public:
  static constexpr int kOrderLength = 8;
  static constexpr const char* kCode = "1738";

  Ref<Text> code;
  Ref<Slider> slider;  // its range reaches kOrderLength
  int count = 0;       // right taps in a row, and the button expected next

  static void Describe(FieldSet& f);

  void codeCheck();
};

}  // namespace zv
