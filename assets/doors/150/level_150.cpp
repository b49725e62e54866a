/*
 * Steps four stones through their marks and reveals the code once count equals correctOrder; two
 * separate handlers work the light. A stone's entry in count is also the index of the next child
 * to show, so pictures and count must change together.
 */
#include "assets/doors/150/level_150.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level150::Describe(FieldSet& f) {
  f.field("buttons", &Level150::buttons)
      .field("Code", &Level150::Code)
      .field("panel", &Level150::panel)
      .field("light", &Level150::light)
      .op("buttonTapped", &Level150::buttonTapped)
      .op("SwitchOnLight", &Level150::SwitchOnLight)
      .op("SwitchOffLight", &Level150::SwitchOffLight);
}

void Level150::buttonTapped() {
  GameObject& stone = kit::TappedControl(engine());
  const int i = kit::NumberOf(stone);
  if (i < 0 || i >= kStones) throw MissingReference("no stone numbered " + std::to_string(i));
  int& step = count[static_cast<std::size_t>(i)];
  if (step < kMarks) {
    // With step at 2, child 2 shows, child 1 hides and step becomes 3.
    kit::Show(kit::Child(stone, step));
    if (step > 0) kit::Hide(kit::Child(stone, step - 1));
    ++step;
  } else {
    kit::Hide(kit::Child(stone, kMarks - 1));
    step = 0;
  }
  if (count == correctOrder) StartCoroutine(Reveal());
}

void Level150::SwitchOnLight() {
  // The tapped switch sits under the lever, whose children 0 and 1 are the off and on pictures.
  GameObject* lever = kit::TappedControl(engine()).parent();
  if (!lever) throw MissingReference("the light switch has no lever above it");
  kit::Hide(kit::Child(*lever, 0));
  kit::Show(kit::Child(*lever, 1));
  kit::Show(light);
}

void Level150::SwitchOffLight() {
  GameObject* lever = kit::TappedControl(engine()).parent();
  if (!lever) throw MissingReference("the light switch has no lever above it");
  kit::Show(kit::Child(*lever, 0));
  kit::Hide(kit::Child(*lever, 1));
  kit::Hide(light);
}

// The wait keeps the last mark in view for half a second before the panel gives way.
Routine Level150::Reveal() {
  co_await WaitForSeconds{kRevealSeconds};
  kit::Hide(panel);
  kit::Show(Code);
}

}  // namespace zv
