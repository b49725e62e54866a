#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Six number tags that step 1 to 6 and round again; three start already at
// their numbers and three at 0, outside the cycle. With every tag at its
// number, the first four children of the tapped tag's parent light green and
// stop taking taps: they carry the code. The other two stay free.
class Level233 : public Component {
 public:
  static constexpr int kTags = 6;
  static constexpr int kHighest = 6;
  static constexpr int kLit = 4;
  static constexpr std::array<int, kTags> kCorrect = {1, 5, 4, 3, 2, 6};

  std::array<int, kTags> counter = {1, 0, 0, 0, 2, 6};
  std::array<int, kTags> correct = kCorrect;

  static void Describe(FieldSet& f);

  void pressed();
  void checkCode(GameObject& tapped);
};

}  // namespace zv
