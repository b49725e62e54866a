#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Six tinted lamps, each tap moving one on through the six colours; with all
// six on their colours the code is written and the lamps lock.
class LevelNew214 : public Component {
 public:
  static constexpr int kControls = 6;
  static constexpr std::array<int, kControls> kCorrectOrder = {0, 3, 5, 4, 1, 2};
  static constexpr const char* kCode = "0345";

  Ref<Text> code;
  std::array<int, kControls> count{};
  std::array<int, kControls> correctOrder = kCorrectOrder;
  std::vector<Color> colors = {Color::White(),   Color::Green(),  Color::Red(),
                               Color::Magenta(), Color::Yellow(), Color::Cyan()};

  static void Describe(FieldSet& f);

  void pressed();

 private:
  void checkCode(GameObject& tapped);
};

}  // namespace zv
