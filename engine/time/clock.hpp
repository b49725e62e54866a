#pragma once

namespace zv {

// One clock for everything: scaled game time, unscaled real time and the fixed
// physics step all advance only when the frame loop steps it, so a headless run
// on a virtual clock and a window run on the wall clock behave alike.
class Clock {
 public:
  static constexpr double kFixedStep = 0.02;

  double time() const { return time_; }
  double unscaledTime() const { return unscaled_; }
  float deltaTime() const { return static_cast<float>(delta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  double fixedTime() const { return fixedTime_; }
  float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
  float timeScale() const { return static_cast<float>(scale_); }
  void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
  long frameCount() const { return frames_; }
  bool inFixedStep() const { return inFixed_; }
  // Wall time since start-up, running on while the app is in the background.
  double realtimeSinceStartup() const { return wall_; }
  // Wall time the app has run in front, as the wall clock measured it: a slow
  // frame counts in full here, though the frame loop caps what it lends the
  // game. Waits of real time are timed on it.
  double runningWallTime() const { return running_; }
  void AdvanceWall(double seconds) { wall_ += seconds; }

  // Advances one frame of `realSeconds` of game time that took `elapsed` on the
  // wall clock (at least as long); returns how many fixed steps fall in it.
  int BeginFrame(double realSeconds, double elapsed) {
    wall_ += elapsed;
    running_ += elapsed;
    unscaledDelta_ = realSeconds;
    delta_ = realSeconds * scale_;
    unscaled_ += unscaledDelta_;
    time_ += delta_;
    ++frames_;
    accumulator_ += delta_;
    int steps = 0;
    // A small tolerance keeps 1/60-second frames from drifting a step late.
    while (accumulator_ + 1e-9 >= kFixedStep) {
      accumulator_ -= kFixedStep;
      ++steps;
    }
    return steps;
  }
  void BeginFixedStep() {
    inFixed_ = true;
    fixedTime_ += kFixedStep;
  }
  void EndFixedStep() { inFixed_ = false; }

 private:
  double wall_ = 0, running_ = 0, time_ = 0, unscaled_ = 0, delta_ = 0, unscaledDelta_ = 0,
         fixedTime_ = 0;
  double scale_ = 1, accumulator_ = 0;
  long frames_ = 0;
  bool inFixed_ = false;
};

}  // namespace zv
