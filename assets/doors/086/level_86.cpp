#include "assets/doors/086/level_86.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level86::Describe(FieldSet& f) {
  f.field("buttons", &Level86::buttons)
      .field("code", &Level86::code)
      .op("buttonTapped", &Level86::buttonTapped);
}

void Level86::Start() {
  correctOrder = kCorrectOrder;
}

void Level86::buttonTapped() {
  const auto i = static_cast<std::size_t>(kit::NumberOf(kit::TappedControl(engine())));
  kit::StepCounter(*buttons.at(i), count.at(i), kHighest);
  if (count != correctOrder) return;
  for (const Ref<GameObject>& b : buttons) kit::Disable(b);
  kit::Show(code);
}

}  // namespace zv
