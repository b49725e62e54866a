#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Door 76: four clockwork cars on their lanes. The start flag sets them all
// going at once; each car makes its own number of runs, at odd moments and in
// either of two ways, and the flag is back when the last car has stopped.
class Level76 : public Component {
 public:
  static constexpr int kCars = 4;
  static constexpr float kRestSeconds = 5;  // a run's state gives way to "Idle"
  static constexpr float kAfterRunSeconds = 3;
  static constexpr int kShortestPause = 2;  // whole seconds before a run
  static constexpr int kLongestPause = 3;

  std::vector<Ref<Animator>> cars;
  std::vector<std::string> animationNames;  // the states a run may play
  std::vector<int> carsTimes;               // entry k: how many runs car k makes
  int count = 0;                            // cars of the current show that have finished
  Ref<GameObject> btn;                      // the start button, the one last tapped

  static void Describe(FieldSet& f);

  // A panel hidden during the show loses its routines, so the button would
  // stay disabled for good: showing the panel again gives it back.
  void OnEnable() override;
  void MoveCars();

 private:
  Routine Drive(int car, int show);
  Routine Rest(int car, int run);
  void EndShow();

  int show_ = 0;  // the show now running; an older one's cars no longer count
  // Runs started per car: a run's "Idle" is skipped once a newer run has begun,
  // so that a run starting at the very moment the last one rests is not cut short.
  std::array<int, kCars> runs_{};
};

}  // namespace zv
