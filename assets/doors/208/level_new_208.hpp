#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Four number buttons counting 1 to 9 and round again; the first one never
// shows 6. At 5, 7, 8 and 9 the buttons lock and "3748" is written.
class LevelNew208 : public Component {
 public:
  static constexpr int kButtons = 4;
  static constexpr int kSkipped = 6;  // the first button goes from 5 straight to 7
  static constexpr const char* kCode = "3748";

  std::array<int, kButtons> count = {0, 0, 0, 0};
  std::array<int, kButtons> correct = {5, 7, 8, 9};
  Ref<Text> code;

  static void Describe(FieldSet& f);

  void pressed();
  void checkCode(GameObject& button);
};

}  // namespace zv
