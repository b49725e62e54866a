#include "assets/doors/053/level_53.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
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
  const int i = kit::NumberOf(kit::TappedControl(engine()));
  int& shown = count.at(static_cast<std::size_t>(i));
  shown = shown == kHighest ? 1 : shown + 1;
  GameObject& label = kit::Child(buttons.at(static_cast<std::size_t>(i)), 0);
  Text* text = label.GetComponent<Text>();
  if (!text) throw std::runtime_error(label.Path() + " has no label to count on");
  text->text = std::to_string(shown);
  if (count != correctOrder) return;
  for (const Ref<GameObject>& b : buttons) kit::Disable(b);
  kit::Show(code);
}

}  // namespace zv
