#pragma once

#include <string>
#include <vector>

#include "engine/anim/controller_ref.hpp"
#include "engine/anim/track_binding.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Plays an animator controller (see animator_controller.hpp for the file
// format) on its object and the object's descendants. Every activation starts
// over in the default state at time 0 with the parameters at their defaults,
// as the well-known engines reset an animator that is re-enabled.
//
// Each frame, after Update: playback advances by the scaled frame time times
// `speed` and the state's speed, the events passed fire and every track of
// the state's clip is applied at the new time; then at most one transition
// is taken, and the new state's events at 0 and its first pose follow at once.
class Animator : public Component {
 public:
  AnimatorControllerRef controller;
  float speed = 1;  // negative speeds hold the pose

  static void Describe(FieldSet& f) {
    f.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .op("Play", &Animator::Play)
        .op("SetTrigger", &Animator::SetTrigger);
  }

  void OnEnable() override;
  void OnDisable() override;

  // Restarts `state` at time 0, even when it is the state playing.
  void Play(const std::string& state);
  void SetInteger(const std::string& param, int value);
  int GetInteger(const std::string& param) const;
  void SetBool(const std::string& param, bool value);
  bool GetBool(const std::string& param) const;
  void SetTrigger(const std::string& param);

  // The clip of the state playing ("" for none, or a state without a clip).
  std::string currentClipName() const;
  std::string currentStateName() const;
  // Time in the state over its clip's length: past 1 once the clip has played
  // through (per loop, or holding its end); 1 for a state without a clip.
  float normalizedTime() const;
  bool IsPlaying(const std::string& state) const;

  // One frame of `deltaTime` seconds of game time; the AnimationSystem calls it.
  void Tick(float deltaTime);

 private:
  const AnimatorController* data() const { return controller.controller.get(); }
  const AnimationClip* clip() const { return data() ? data()->ClipOf(state_) : nullptr; }
  void ResetParameters();
  void Enter(int state);
  void Evaluate();
  void FireEvents();
  bool TakeTransition();
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ApplyPose();
  const int* Parameter(const std::string& name, AnimatorParameter::Kind kind) const;
  int* Parameter(const std::string& name, AnimatorParameter::Kind kind);

  std::vector<int> params_;  // by the controller's parameter order; bools and triggers 0 or 1
  int state_ = -1;
  double time_ = 0;        // seconds into the state, not wrapped
  double firedUpTo_ = -1;  // events up to here have fired; negative before any
  unsigned entries_ = 0;   // counts state entries, so a frame notices a Play made inside it
  std::vector<TrackTarget> targets_;  // one per track of the state's clip
};

}  // namespace zv
