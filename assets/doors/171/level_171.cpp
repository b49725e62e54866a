/*
 * Accepts tins in the order of their numbers and resets the shelf on a wrong one. buttonCounter is
 * the number expected next and also the count of right tins so far. Wrong clears it at once, while
 * the crosses and the lock last until ClearCross ends.
 */
#include "assets/doors/171/level_171.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

GameObject& ShelfOf(GameObject& tin) {
  GameObject* shelf = tin.parent();
  if (!shelf) throw MissingReference("'" + tin.Path() + "' stands on no shelf");
  return *shelf;
}

}  // namespace

void Level171::Describe(FieldSet& f) {
  f.field("text", &Level171::text)
      .field("image", &Level171::image)
      .op("OrderCheck", &Level171::OrderCheck)
      .op("Wrong", &Level171::Wrong);
}

void Level171::OrderCheck() {
  GameObject& tin = kit::TappedControl(engine());
  // With two tins in, only tin 2 passes; tin 1 again or tin 5 goes to Wrong.
  if (kit::NumberOf(tin) != buttonCounter) {
    Wrong();
    return;
  }
  ++buttonCounter;
  kit::Show(kit::Child(tin, 0));
  if (buttonCounter < kOrderLength) return;
  kit::Hide(image);
  kit::Show(text);
  GameObject& shelf = ShelfOf(tin);
  for (int k = 0; k < kOrderLength; ++k) kit::Disable(kit::Child(shelf, k));
  for (int k = kOrderLength; k < kShelf; ++k) kit::Hide(kit::Child(shelf, k));
}

void Level171::Wrong() {
  buttonCounter = 0;
  // The control is looked up again because Wrong is also an op of its own, with no tin handed in.
  GameObject& shelf = ShelfOf(kit::TappedControl(engine()));
  // The shelf stays locked while the crosses stand, so no tap lands in a try
  // that the end of the cross would then wipe from view.
  for (const auto& tin : shelf.children()) {
    kit::Show(kit::Child(*tin, 1));
    kit::Disable(*tin);
  }
  StartCoroutine(ClearCross(&shelf));
}

Routine Level171::ClearCross(GameObject* shelf) {
  co_await WaitForSeconds{kCrossSeconds};
  for (const auto& tin : shelf->children()) {
    kit::Hide(kit::Child(*tin, 1));
    // The spoons of the broken try go too, to match the counter already at 0.
    kit::Hide(kit::Child(*tin, 0));
    kit::Enable(*tin);
  }
}

}  // namespace zv
