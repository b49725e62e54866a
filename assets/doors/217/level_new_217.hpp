#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Five word wheels, each tap turning one to its next word of `strings` (and
// past the last back to the first); a wheel shows no word until its first
// tap. With the five on their target words the code is written and the
// wheels lock.
class LevelNew217 : public Component {
 public:
  static constexpr int kWheels = 5;
  static constexpr std::array<int, kWheels> kTarget = {0, 3, 0, 2, 3};
  static constexpr const char* kCode = "2840";

  std::vector<std::string> strings;
  Ref<Text> code;
  std::array<int, kWheels> count = {-1, -1, -1, -1, -1};

  static void Describe(FieldSet& f);

  void pressed();

 private:
  void checkCode(GameObject& wheels);
};

}  // namespace zv
