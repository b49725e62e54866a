#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A magnifier, a note and an iron grid, each a button that plays its own
// animation. The note's button starts disabled and the magnifier frees it, so
// the note can only be opened once the glass is over it.
class Level94 : public Component {
 public:
  Ref<GameObject> note;  // holds the note's button

  static void Describe(FieldSet& f);

  void magnifierPressed();
  void notePressed();
  void ironGridPressed();
};

}  // namespace zv
