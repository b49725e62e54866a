#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A tap order on buttons numbered from 0: each right tap shows the next digit
// of the code, any wrong tap takes every digit away again.
class Level6New : public Component {
 public:
  static constexpr float kBlinkSeconds = 0.2f;

  Ref<GameObject> codePanel;  // its children are the code's digits, in order
  int orderCount = 0;         // the button expected next

  static void Describe(FieldSet& f);

  void ButtonPressed();

 private:
  Routine Blink(Ref<GameObject> glow);
};

}  // namespace zv
