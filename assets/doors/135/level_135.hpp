#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// A clock set by two sliders, "0" for the hour hand and "1" for the minute
// hand: a slider's value times 360 is its hand's z angle. With the hour hand
// just past twelve and the minute hand near 300 degrees the plank drops and
// the door button shows.
class Level135 : public Component {
 public:
  static constexpr float kHourAbove = 345.0f;
  static constexpr float kHourBelow = 360.0f;
  static constexpr float kMinuteAbove = 295.0f;
  static constexpr float kMinuteBelow = 305.0f;

  Ref<Slider> hour;
  Ref<Slider> minute;
  Ref<GameObject> hourHand;
  Ref<GameObject> minuteHand;
  Ref<Animator> plank;
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void SliderMoved();
  void Update() override;

  // Whether the two hands now read the set time (bounds exclusive).
  bool HandsSet() const;

 private:
  bool dropped_ = false;
};

}  // namespace zv
