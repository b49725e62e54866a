#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A tapped piece changes places with the blank, wherever the two are.
class SwapObjects : public Component {
 public:
  Ref<GameObject> blankPos;

  static void Describe(FieldSet& f) {
    f.field("blankPos", &SwapObjects::blankPos).op("SwapPositions", &SwapObjects::SwapPositions);
  }

  void SwapPositions();
};

}  // namespace zv
