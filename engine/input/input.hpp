#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace zv {

// The phone's input as the game reads it during a frame. The back end (window or
// automation script) feeds events between frames; the engine ends the frame with
// EndFrame, which clears what lasts one frame.
//
// Positions are in screen units: the 1080 × 1920 logical screen, origin at the
// bottom left, as phone engines report touches.
class Input {
 public:
  static constexpr float kScreenWidth = 1080.0f;
  static constexpr float kScreenHeight = 1920.0f;

  enum class PointerPhase { Down, Move, Up };
  struct PointerSample {
    PointerPhase phase;
    Vec2 position;
  };

  // --- fed by the back end ---
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  void BackKey() { backDown_ = true; }
  void DigitKey(int digit) { digits_.push_back(digit); }
  void SetAcceleration(Vec3 g) { acceleration_ = g; }
  // Fingers on the screen as the game sees them; a script may set it directly.
  void SetTouchCount(int n) { touchOverride_ = n; }

  // --- read by the game ---
  bool GetBackKeyDown() const { return backDown_; }
  const std::vector<int>& digitsTyped() const { return digits_; }
  Vec3 acceleration() const { return acceleration_; }
  int touchCount() const { return touchOverride_ >= 0 ? touchOverride_ : (pressed_ ? 1 : 0); }
  bool GetMouseButton() const { return pressed_; }
  bool GetMouseButtonDown() const { return downThisFrame_; }
  bool GetMouseButtonUp() const { return upThisFrame_; }
  Vec2 mousePosition() const { return position_; }
  // Pointer events of this frame in order, for the event system.
  const std::vector<PointerSample>& pointerSamples() const { return samples_; }

  void EndFrame();

  static Vec2 ScreenToCanvas(Vec2 s) { return {s.x - kScreenWidth / 2, s.y - kScreenHeight / 2}; }
  static Vec2 CanvasToScreen(Vec2 c) { return {c.x + kScreenWidth / 2, c.y + kScreenHeight / 2}; }

 private:
  bool backDown_ = false;
  std::vector<int> digits_;
  Vec3 acceleration_{0, 0, -1};
  int touchOverride_ = -1;
  bool pressed_ = false, downThisFrame_ = false, upThisFrame_ = false;
  Vec2 position_{};
  std::vector<PointerSample> samples_;
};

}  // namespace zv
