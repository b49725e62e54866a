/*
 * Gives each tapped wheel one timed swing of the shared pointer. CheckMeter adds the wheel's angle
 * and records the swing in swinging_; the Swing routine later takes the angle back and settles the
 * wheel. OnDisable and OnEnable work from the same records to finish swings that were cut off.
 */
#include "assets/doors/069/level_69.hpp"

#include <algorithm>
#include <array>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level69::Describe(FieldSet& f) {
  f.field("meterPointer", &Level69::meterPointer).op("CheckMeter", &Level69::CheckMeter);
}

float Level69::SwingOf(int wheel) {
  static constexpr std::array<float, 4> kSwings = {-15.0f, -40.0f, -100.0f, 15.0f};
  if (wheel < 0 || wheel >= static_cast<int>(kSwings.size())) return 0.0f;
  return kSwings[static_cast<std::size_t>(wheel)];
}

void Level69::CheckMeter() {
  GameObject& button = kit::TappedControl(engine());
  kit::Hide(button);
  GameObject* wheel = button.parent();
  if (!wheel) throw MissingReference("'" + button.Path() + "' is not on a wheel");
  const float angle = SwingOf(kit::NumberOf(*wheel));
  // Angles are added and later subtracted, not set, so overlapping swings may end in any order:
  // wheels 0 and 1 together move the pointer by -55, and -40 remains once wheel 0 takes its -15
  // back.
  meterPointer->SetLocalRotation(meterPointer->localRotation() + angle);
  kit::PlayState(kit::AnimatorOf(*wheel), "Rotate");
  swinging_.push_back({wheel, angle, true});
  StartCoroutine(Swing(*wheel, angle));
}

Routine Level69::Swing(GameObject& wheel, float angle) {
  co_await WaitForSeconds{kSwingSeconds};
  meterPointer->SetLocalRotation(meterPointer->localRotation() - angle);
  // With the flag cleared, OnDisable does not subtract this angle a second time during the
  // settling wait.
  for (Swinging& s : swinging_)
    if (s.wheel == &wheel) s.pointerOut = false;
  kit::PlayState(kit::AnimatorOf(wheel), "Idle");
  co_await WaitForSeconds{kSettleSeconds};
  kit::Show(kit::Child(wheel, 0));
  std::erase_if(swinging_, [&wheel](const Swinging& s) { return s.wheel == &wheel; });
}

void Level69::OnDisable() {
  // The swings still under way end here; undo what they would have undone.
  for (Swinging& s : swinging_) {
    if (s.pointerOut) meterPointer->SetLocalRotation(meterPointer->localRotation() - s.angle);
    // The record itself stays, because OnEnable still needs to know which wheel to settle.
    s.pointerOut = false;
  }
}

void Level69::OnEnable() {
  for (const Swinging& s : swinging_) Settle(*s.wheel);
  swinging_.clear();
}

void Level69::Settle(GameObject& wheel) {
  kit::PlayState(kit::AnimatorOf(wheel), "Idle");
  kit::Show(kit::Child(wheel, 0));
}

}  // namespace zv
