#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The root of a user-interface tree. Its rectangle is the reference resolution
// (1080 × 1920 canvas units, origin at the centre, y up), which the window
// letterboxes into the screen. Canvases draw over the world, by `sortingOrder`.
class Canvas : public Component {
 public:
  static constexpr float kWidth = 1080.0f;
  static constexpr float kHeight = 1920.0f;

  int sortingOrder = 0;

  static void Describe(FieldSet& f) { f.field("sortingOrder", &Canvas::sortingOrder); }
  void Awake() override;
};

}  // namespace zv
