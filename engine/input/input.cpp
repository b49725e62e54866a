/*
 * Turns pointer events into held state, one-frame flags and an ordered sample list.
 */
#include "engine/input/input.hpp"

namespace zv {

void Input::PointerDown(Vec2 screen) {
  pressed_ = true;
  downThisFrame_ = true;
  position_ = screen;
  samples_.push_back({PointerPhase::Down, screen});
}

void Input::PointerMove(Vec2 screen) {
  position_ = screen;
  samples_.push_back({PointerPhase::Move, screen});
}

void Input::PointerUp(Vec2 screen) {
  pressed_ = false;
  upThisFrame_ = true;
  position_ = screen;
  samples_.push_back({PointerPhase::Up, screen});
}

// `pressed_` and `position_` outlive the frame; a tap within one frame leaves both flags set until
// here.
void Input::EndFrame() {
  backDown_ = false;
  digits_.clear();
  downThisFrame_ = upThisFrame_ = false;
  samples_.clear();
}

}  // namespace zv
