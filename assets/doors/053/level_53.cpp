#include "assets/doors/053/level_53.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level53::Describe(FieldSet& f) {
  f.field("buttons", &Level53::buttons)
      .field("code", &Level53::code)
      .op("buttonTapped", &Level53::buttonTapped);
}

void Level53::Start() {
  correctOrder = kCorrectOrder;
}

void Level53::buttonTapped() {
  const auto i = static_cast<std::size_t>(kit::NumberOf(kit::TappedControl(engine())));
  kit::StepCounter(*buttons.at(i), count.at(i), kHighest);
  if (count != correctOrder) return;
  for (const Ref<GameObject>& b : buttons) kit::Disable(b);
  kit::Show(code);
}

}  // namespace zv
