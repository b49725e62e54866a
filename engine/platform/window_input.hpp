#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "engine/core/math.hpp"

union SDL_Event;

namespace zv {

class Input;

// Turns the desktop's events into the phone's input: the mouse is the finger,
// Escape the back key, digits type, arrow keys tilt the phone and S shakes it.
// Where there is a touch screen (the browser on a phone), its fingers are the
// fingers and their count the touch count.
class WindowInput {
 public:
  // kRedraw: what the window shows was lost or resized and must be drawn again.
  enum class Action { kNone, kClose, kToggleFullscreen, kBackground, kForeground, kRedraw };
  // Window pixels to the logical 1080 × 1920 screen, y down as the window has it.
  using ToLogical = std::function<Vec2(int x, int y)>;

  static constexpr float kTilt = 0.5f;   // g, while an arrow key is held
  static constexpr float kShake = 2.5f;  // g, alternating on x
  static constexpr int kShakeFrames = 6;

  // Feeds one event to `input`; returns what the window itself must do about it.
  Action Handle(const SDL_Event& event, Input& input, const ToLogical& toLogical);
  // Once a frame, before the engine steps: plays out a shake.
  void Tick(Input& input);

 private:
  Vec3 Tilt() const;
  void PointerAt(int x, int y, int phase, Input& input, const ToLogical& toLogical);

  bool left_ = false, right_ = false, up_ = false, down_ = false;
  bool pressed_ = false;
  int shakeLeft_ = 0;
  std::set<std::int64_t> fingers_;  // on the screen now, by SDL's finger id
};

}  // namespace zv
