/*
 * Runs one controller state at a time. A tick moves the time forward, fires the events passed,
 * applies the clip's tracks to the targets bound on entry, then tries the transitions. Events and
 * poses can run code that plays another state or disables this animator, so the steps check the
 * entry counter or the enabled flag before they go on.
 */
#include "engine/anim/animator.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "engine/anim/animation_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"

namespace zv {

namespace {
using Kind = AnimatorParameter::Kind;
using Test = AnimatorCondition::Test;

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Bool:
      return "bool";
    case Kind::Int:
      return "int";
    case Kind::Trigger:
      return "trigger";
  }
  return "?";
}
}  // namespace

void Animator::OnEnable() {
  // Without a controller nothing is registered, and the Remove in OnDisable then finds no entry
  // and returns.
  if (!data()) return;
  ResetParameters();
  Enter(data()->defaultState);
  engine().services().animation().Add(*this);
}

void Animator::OnDisable() {
  engine().services().animation().Remove(*this);
}

void Animator::ResetParameters() {
  params_.clear();
  for (const auto& p : data()->parameters) params_.push_back(p.defaultValue);
}

void Animator::Play(const std::string& state) {
  const int index = data() ? data()->FindState(state) : -1;
  if (index < 0) {
    spdlog::warn("animator on '{}' has no state '{}'", gameObject().Path(), state);
    return;
  }
  Enter(index);
}

// The one place that changes the state. Targets are bound again each time because ApplyPose pairs
// targets_[i] with track i of the current clip. The -1 lies before time 0, so that events at 0
// count as passed on the next Evaluate.
void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  firedUpTo_ = -1;
  ++entries_;
  targets_.clear();
  if (const AnimationClip* c = clip())
    for (const Track& t : c->tracks) targets_.push_back(BindTrack(gameObject(), t, *c));
}

// A wrong name and a wrong kind end the same way: a warning and null, on which the setters do
// nothing and the getters return 0 or false.
const int* Animator::Parameter(const std::string& name, Kind kind) const {
  const int index = data() ? data()->FindParameter(name) : -1;
  if (index < 0 || data()->parameters[static_cast<std::size_t>(index)].kind != kind) {
    spdlog::warn("animator on '{}' has no {} parameter '{}'", gameObject().Path(), KindName(kind),
                 name);
    return nullptr;
  }
  const auto at = static_cast<std::size_t>(index);
  // Before the first activation the parameters read as their defaults.
  if (params_.size() != data()->parameters.size()) return &data()->parameters[at].defaultValue;
  return &params_[at];
}

int* Animator::Parameter(const std::string& name, Kind kind) {
  // A write needs values of this animator's own, so the defaults are copied in first. With the
  // sizes equal, the const overload returns a pointer into params_ and not into the shared
  // controller, which the cast below depends on. OnEnable resets the values, so one set before
  // activation does not outlast it.
  if (data() && params_.size() != data()->parameters.size()) ResetParameters();
  return const_cast<int*>(std::as_const(*this).Parameter(name, kind));
}

void Animator::SetInteger(const std::string& param, int value) {
  if (int* p = Parameter(param, Kind::Int)) *p = value;
}

int Animator::GetInteger(const std::string& param) const {
  const int* p = Parameter(param, Kind::Int);
  return p ? *p : 0;
}

void Animator::SetBool(const std::string& param, bool value) {
  if (int* p = Parameter(param, Kind::Bool)) *p = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& param) const {
  const int* p = Parameter(param, Kind::Bool);
  return p && *p != 0;
}

void Animator::SetTrigger(const std::string& param) {
  if (int* p = Parameter(param, Kind::Trigger)) *p = 1;
}

std::string Animator::currentClipName() const {
  const AnimationClip* c = clip();
  return c ? c->name : std::string();
}

std::string Animator::currentStateName() const {
  if (!data() || state_ < 0) return {};
  return data()->states[static_cast<std::size_t>(state_)].name;
}

float Animator::normalizedTime() const {
  if (!data() || state_ < 0) return 0;
  const AnimationClip* c = clip();
  // The 1 counts as played through, so an afterEnd transition can leave a state without a clip at
  // the first tick.
  if (!c || c->length <= 0) return 1;
  return static_cast<float>(time_ / c->length);
}

bool Animator::IsPlaying(const std::string& state) const {
  return state_ >= 0 && currentStateName() == state;
}

void Animator::Tick(float deltaTime) {
  if (!data() || state_ < 0) return;
  const float rate = speed * data()->states[static_cast<std::size_t>(state_)].speed;
  // Time never runs backwards: a negative rate adds 0. A frame of 0.02 s at speed 2 in a state of
  // speed 0.5 adds 0.02 s.
  time_ += std::max(0.0, static_cast<double>(deltaTime) * rate);
  // The pose comes before the transition, so that a clip ending this frame
  // leaves its last frame behind for what the next state does not animate.
  Evaluate();
  // An event or a pose may have just disabled this animator, and it must not enter another state
  // then.
  if (isActiveAndEnabled() && TakeTransition()) Evaluate();
}

void Animator::Evaluate() {
  FireEvents();
  // An event may have switched this animator off.
  if (isActiveAndEnabled()) ApplyPose();
}

void Animator::FireEvents() {
  const double from = firedUpTo_;
  // Set before the events run: if one of them plays a state, Enter puts this back to -1, and a
  // later assignment here would overwrite that and lose the new state's events at 0.
  firedUpTo_ = time_;
  const AnimationClip* c = clip();
  if (!c) return;
  const unsigned entry = entries_;
  ForEachEventPassed(*c, from, time_, [&](const ClipEvent& e) {
    if (!SendMessage(engine().registry(), gameObject(), e.op, e.arg))
      spdlog::warn("animation event '{}' of clip '{}': no component on '{}' has it", e.op, c->name,
                   gameObject().Path());
    // Ends the walk once an event has entered a state, even the same one again, since the
    // remaining events belong to the entry that was left.
    return entries_ == entry && isActiveAndEnabled();
  });
}

bool Animator::TakeTransition() {
  for (const AnimatorTransition& t : data()->transitions) {
    // An any-state transition is open only while its target is not playing; without that test, one
    // whose conditions stay true would restart its target every frame.
    const bool fromHere =
        t.from == AnimatorTransition::kAnyState ? t.to != state_ : t.from == state_;
    if (!fromHere || (t.afterEnd && normalizedTime() < 1) || !ConditionsHold(t)) continue;
    // Triggers are spent only by the transition taken. One whose other conditions fail stays set
    // for a later frame, and when two open transitions wait on the same trigger, the earlier in
    // the list gets it.
    for (const AnimatorCondition& c : t.conditions)
      if (c.test == Test::TriggerSet) params_[static_cast<std::size_t>(c.param)] = 0;
    Enter(t.to);
    return true;
  }
  return false;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
    // The index needs params_ to be filled, which OnEnable does before it registers the animator
    // for ticks.
    const int v = params_[static_cast<std::size_t>(c.param)];
    switch (c.test) {
      case Test::Equals:
        return v == c.value;
      case Test::NotEquals:
        return v != c.value;
      case Test::Greater:
        return v > c.value;
      case Test::Less:
        return v < c.value;
      case Test::TriggerSet:
        return v != 0;
    }
    return false;
  });
}

void Animator::ApplyPose() {
  const AnimationClip* c = clip();
  if (!c) return;
  const float at = ClipTimeAt(*c, time_);
  const unsigned entry = entries_;
  for (std::size_t i = 0; i < c->tracks.size(); ++i) {
    ApplyTrack(targets_[i], c->tracks[i].property, Sample(c->tracks[i], at));
    // An object this pose woke may have played another state; its pose comes next frame.
    if (entries_ != entry) return;
  }
}

}  // namespace zv
