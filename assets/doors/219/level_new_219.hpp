#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Seven lamp glasses, each tap tinting one to the next of five colours (white,
// green, red, yellow, cyan, then white again). With the seven in the target
// colours the code is written; the glasses keep turning, and the code stays.
class LevelNew219 : public Component {
 public:
  static constexpr int kGlasses = 7;
  static constexpr int kColours = 5;
  static constexpr std::array<int, kGlasses> kTarget = {3, 2, 1, 4, 1, 3, 2};
  static constexpr const char* kCode = "9305";

  Ref<Text> code;
  std::array<int, kGlasses> count{};
  std::array<Color, kColours> colors = {Color::White(), Color::Green(), Color::Red(),
                                        Color::Yellow(), Color::Cyan()};

  static void Describe(FieldSet& f);

  void pressed();

 private:
  void checkCode();
};

}  // namespace zv
