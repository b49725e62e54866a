#include "assets/doors/135/level_135.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level135::Describe(FieldSet& f) {
  f.field("hour", &Level135::hour)
      .field("minute", &Level135::minute)
      .field("hourHand", &Level135::hourHand)
      .field("minuteHand", &Level135::minuteHand)
      .field("plank", &Level135::plank)
      .field("doorButton", &Level135::doorButton)
      .op("SliderMoved", &Level135::SliderMoved);
}

void Level135::SliderMoved() {
  const std::string& name = kit::TappedControl(engine()).name();
  if (name == "1") {
    minuteHand->SetLocalRotation(minute->value * 360.0f);
  } else if (name == "0") {
    hourHand->SetLocalRotation(hour->value * 360.0f);
  }
}

bool Level135::HandsSet() const {
  if (!hourHand || !minuteHand) return false;
  const float h = hourHand->rotation();
  const float m = minuteHand->rotation();
  return h > kHourAbove && h < kHourBelow && m > kMinuteAbove && m < kMinuteBelow;
}

void Level135::Update() {
  if (!HandsSet()) return;
  kit::Show(doorButton);
  // The time is tested every frame; restarting the fall on each of them would
  // hold the plank at the first frame of its fall, so it falls once.
  if (dropped_) return;
  dropped_ = true;
  kit::DropThePlank(plank, doorButton);
}

}  // namespace zv
