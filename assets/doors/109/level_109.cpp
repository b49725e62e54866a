/*
 * Turns the tapped needle and keeps its heading in `taps` as a count modulo four, so the check
 * compares integers and reads no rotation back.
 */
#include "assets/doors/109/level_109.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level109::Describe(FieldSet& f) {
  f.field("frame", &Level109::frame)
      .field("tvImage", &Level109::tvImage)
      .op("ClockPressed", &Level109::ClockPressed)
      .op("RemotePressed", &Level109::RemotePressed);
}

void Level109::ClockPressed() {
  GameObject& clock = kit::TappedControl(engine());
  const int i = kit::NumberOf(clock);
  if (i < 0 || i >= kClocks) throw MissingReference("no compass numbered " + std::to_string(i));
  int& step = taps[static_cast<std::size_t>(i)];
  // Steps count quarter turns from where the needle started: a target of 2 is met after two taps,
  // and again after six, since 6 % 4 is 2.
  step = (step + 1) % kSteps;
  GameObject& hand = kit::Child(clock, 0);
  hand.SetLocalRotation(hand.localRotation() - 90.0f);
  // Checked on every tap, so turning a needle away and back plays the fall again.
  if (taps == answer) kit::PlayState(frame, "FrameFall");
}

void Level109::RemotePressed() {
  kit::Show(tvImage);
}

}  // namespace zv
