#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The root of a user-interface tree. Its rectangle is the reference resolution
// (1080 × 1920 canvas units, origin at the centre, y up), which the window
// letterboxes into the screen. Canvases draw over the world, by `sortingOrder`.
//
// A canvas inside another one is part of it and draws in its place, unless it
// has `overrideSorting`: then it keeps its place on screen but draws, and takes
// taps, as a canvas of its own `sortingOrder`, so that an overlay deep in a
// panel can cover the bars its own canvas puts over that panel.
class Canvas : public Component {
 public:
  static constexpr float kWidth = 1080.0f;
  static constexpr float kHeight = 1920.0f;

  int sortingOrder = 0;
  bool overrideSorting = false;  // only for a canvas inside another

  static void Describe(FieldSet& f) {
    f.field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting);
  }
  void Awake() override;
};

}  // namespace zv
