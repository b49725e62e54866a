/*
 * Flips the tapped button between its two children and compares all nine faces with the answer; a
 * full match shows text, drops the frame and disables the buttons.
 */
#include "assets/doors/095/level_95.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level95::Describe(FieldSet& f) {
  f.field("buttons", &Level95::buttons)
      .field("text", &Level95::text)
      .field("frame", &Level95::frame)
      .op("ButtonPressed", &Level95::ButtonPressed);
}

void Level95::Start() {
  // The mark 3 equals no answer, so a button whose target is face 0 must still be tapped.
  pressCount.fill(kUntapped);
  answerCount = kAnswerCount;
}

void Level95::ButtonPressed() {
  GameObject& button = kit::TappedControl(engine());
  int& face = pressCount.at(static_cast<std::size_t>(kit::NumberOf(button)));
  // An untapped button counts as on neither face, so its first tap shows face 0.
  face = face == 0 ? 1 : 0;
  kit::Show(kit::Child(button, face));
  kit::Hide(kit::Child(button, 1 - face));
  if (pressCount != answerCount) return;
  kit::Show(text);
  kit::PlayState(frame, "FrameFall");
  for (const Ref<GameObject>& b : buttons) kit::Disable(b);
}

}  // namespace zv
