#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// The watering rota: pots tapped in the rota's order, a pot twice where the
// rota waters it twice. The vine on the wire (a slider) grows one notch per
// right pour and withers back to its root on a wrong one; grown to the end of
// the wire, its tag writes the code and the pots lock.
class Level214 : public Component {
 public:
  static constexpr std::array<int, 5> kCorrectOrder = {5, 3, 3, 1, 1};
  static constexpr const char* kCode = "3056";

  Ref<Text> code;
  Ref<Slider> slider;  // its range reaches the rota's length
  int count = 0;       // right pours in a row
  std::array<int, 5> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void codeCheck();
};

}  // namespace zv
