#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A frame (control 0) that falls on the fifth tap in a row; a tap on any other
// control of the door breaks the run.
class Level106 : public Component {
 public:
  static constexpr int kTapsToFall = 5;

  int count = 0;  // taps in a row on the frame

  static void Describe(FieldSet& f);

  void FrameTapped();
};

}  // namespace zv
