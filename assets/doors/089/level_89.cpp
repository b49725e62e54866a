#include "assets/doors/089/level_89.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level89::Describe(FieldSet& f) {
  f.field("buttons", &Level89::buttons)
      .field("door", &Level89::door)
      .op("buttonTapped", &Level89::buttonTapped);
}

void Level89::Start() {
  correctOrder = kCorrectOrder;
}

void Level89::buttonTapped() {
  const auto i = static_cast<std::size_t>(kit::NumberOf(kit::TappedControl(engine())));
  kit::StepCounter(*buttons.at(i), count.at(i), kHighest);
  if (count != correctOrder) return;
  for (const Ref<GameObject>& b : buttons) kit::Disable(b);
  kit::Show(kit::Child(door, 0));
}

}  // namespace zv
