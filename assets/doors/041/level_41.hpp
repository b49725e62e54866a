#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 41: its clue is written in English on the door itself, so a tap on it
// brings out `keyText`, the same clue in the player's language, for every
// language but English.
class Level41 : public Component {
 public:
  static constexpr const char* kEnglish = "EN";

  Ref<GameObject> keyText;

  static void Describe(FieldSet& f);

  void KeyPressed();
};

}  // namespace zv
