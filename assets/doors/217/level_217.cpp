/*
 * Counts cards tapped in order, tints each one by its result and checks the row again after
 * kClearSeconds. codecheck stores the row in pending_ before it starts ClearLater; the coroutine
 * and OnEnable both end in ClearIfRestarted, which empties pending_.
 */
#include "assets/doors/217/level_217.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

GameObject& RowOf(GameObject& card) {
  GameObject* row = card.parent();
  if (!row) throw MissingReference("'" + card.Path() + "' is not in a row of cards");
  return *row;
}

// Children 0 to 5 of the row, as many of them as there are.
template <class F>
void ForEachCard(GameObject& row, F f) {
  const int n = std::min<int>(Level217::kCards, static_cast<int>(row.children().size()));
  for (int k = 0; k < n; ++k) f(kit::Child(row, k));
}

}  // namespace

void Level217::Describe(FieldSet& f) {
  f.field("count", &Level217::count)
      .field("code", &Level217::code)
      .op("codecheck", &Level217::codecheck);
}

void Level217::OnEnable() {
  if (pending_) ClearIfRestarted(*pending_);
}

void Level217::codecheck() {
  GameObject& card = kit::TappedControl(engine());
  GameObject& row = RowOf(card);
  const int n = kit::NumberOf(card);
  if (n == count) {
    ++count;
    kit::Tint(card, Color::Green());
  } else {
    // A wrong card is not taken as a new start, even card 0: after 0 and 1, tapping 0 sets the
    // count to 0 and card 0 must be tapped once more.
    count = 0;
    kit::Tint(card, Color::Red());
  }
  pending_ = Ref<GameObject>(&row);
  StartCoroutine(ClearLater(Ref<GameObject>(&row)));
  if (count < kCards) return;
  code->text = kCode;
  code->color = Color::Green();
  ForEachCard(row, [](GameObject& c) { kit::Disable(c); });
}

Routine Level217::ClearLater(Ref<GameObject> row) {
  co_await WaitForSeconds{kClearSeconds};
  ClearIfRestarted(*row);
}

void Level217::ClearIfRestarted(GameObject& row) {
  pending_ = nullptr;
  // The count is read when the check runs, not when the tap was made, so green cards of an order
  // under way stay lit.
  if (count != 0) return;
  ForEachCard(row, [](GameObject& c) { kit::Tint(c, Color::White()); });
}

}  // namespace zv
