#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// The mason's four courses: a tap on course i lays one more stone on gauge i,
// and past the sixth the course is cleared. With every course as high as its
// tower on the tapestry the plank falls off the plate.
class Level146 : public Component {
 public:
  static constexpr int kCourses = 4;
  static constexpr int kHighest = 6;

  std::vector<Ref<Slider>> sliders;
  std::array<int, kCourses> tappedOrder = {0, 0, 0, 0};
  std::array<int, kCourses> order = {6, 3, 3, 4};
  std::vector<Ref<GameObject>> planks;  // entry 0 falls ("PlankFall")
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
