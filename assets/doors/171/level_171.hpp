#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// The cocoa recipe: the tins named 0 to 3 go into the pan in that order, each
// showing its child 0 (the spoon in it) when it is right. Any other tin, or one
// out of turn, crosses every tin of the shelf (their child 1) for a moment and
// empties them all. The shelf's children 4 to 7 are the tins the recipe leaves
// out; once the cocoa is made they go, `image` (the frost) goes and `text` shows.
class Level171 : public Component {
 public:
  static constexpr int kOrderLength = 4;
  static constexpr int kShelf = 8;
  static constexpr float kCrossSeconds = 0.3f;

  Ref<GameObject> text;
  Ref<GameObject> image;
  int buttonCounter = 0;

  static void Describe(FieldSet& f);

  void OrderCheck();
  void Wrong();

 private:
  Routine ClearCross(GameObject* shelf);
};

}  // namespace zv
