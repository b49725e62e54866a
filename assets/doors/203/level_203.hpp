#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The costume trunk backstage: its clasp lifts the lid, each tissue wrapping
// tapped inside it clears off the prop beneath, and the framed photograph over
// the trunk falls off its nail when tapped. It keeps no state: what a tap has
// uncovered stays uncovered.
class Level203 : public Component {
 public:
  static constexpr const char* kLidOpen = "LidOpen";
  static constexpr const char* kFrameFall = "Framefall";

  static void Describe(FieldSet& f);

  void buttonPressed();
  void OpenLid();
  void frameFall();
};

}  // namespace zv
