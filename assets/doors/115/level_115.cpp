#include "assets/doors/115/level_115.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level115::Describe(FieldSet& f) {
  f.field("planks", &Level115::planks)
      .field("doorButton", &Level115::doorButton)
      .op("ButtonPressed", &Level115::ButtonPressed);
}

std::span<const int> Level115::Order(int stage) {
  switch (stage) {
    case 0:
      return order1;
    case 1:
      return order2;
    case 2:
      return order3;
    default:
      return order4;
  }
}

void Level115::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  GameObject& mark = kit::Child(tapped, 0);
  kit::Show(mark);
  StartCoroutine(Blink(Ref<GameObject>(&mark)));
  if (numberCounter >= kStages) return;

  // A wrong control clears the stage, and is not its first tap either.
  const std::span<const int> seq = Order(numberCounter);
  counter = n == seq[static_cast<std::size_t>(counter)] ? counter + 1 : 0;
  if (counter < static_cast<int>(seq.size())) return;

  const int done = numberCounter;
  counter = 0;
  ++numberCounter;
  if (static_cast<std::size_t>(done) >= planks.size())
    throw MissingReference("no plank for stage " + std::to_string(done + 1));
  kit::PlayState(kit::AnimatorOf(*planks[static_cast<std::size_t>(done)]), kit::kPlankFall);
  if (numberCounter == kStages) kit::Show(doorButton);
}

Routine Level115::Blink(Ref<GameObject> mark) {
  co_await WaitForSeconds{kBlinkSeconds};
  if (mark) kit::Hide(*mark);
}

}  // namespace zv
