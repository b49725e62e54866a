#pragma once

#include <array>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Seven butterflies on three bushes: two on the first, two on the second and
// three on the third, each bush's butterflies opening their wings through that
// bush's three patterns (one operation per bush). With every butterfly showing
// the second pattern of its bush, the code shows.
class Level215 : public Component {
 public:
  static constexpr int kEntries = 7;
  static constexpr int kPatterns = 3;
  static constexpr std::array<int, 3> kGroupStart = {0, 2, 4};

  std::vector<PictureRef> sprite1, sprite2, sprite3;
  Ref<GameObject> code;
  std::array<int, kEntries> count = {-1, -1, -1, -1, -1, -1, -1};  // -1: wings still shut
  std::array<int, kEntries> correctOrder = {1, 1, 1, 1, 1, 1, 1};

  static void Describe(FieldSet& f);

  void ButtonPressed1();
  void ButtonPressed2();
  void ButtonPressed3();

 private:
  void Step(int group, const std::vector<PictureRef>& pictures);
  void checkCode();
};

}  // namespace zv
