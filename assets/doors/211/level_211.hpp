#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// A picture frame that shows one thing at a time: a tap on control n puts
// child n of the frame on show and takes the others down. It checks nothing;
// what the shown picture tells is for the player to use.
class Level211 : public Component {
 public:
  Ref<GameObject> frame;

  static void Describe(FieldSet& f);

  void codeCheck();
};

}  // namespace zv
