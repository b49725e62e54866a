/*
 * Plays a randomised show on four animators behind one button. MoveCars locks the button and
 * starts a Drive routine for each car; every run in Drive starts a Rest routine that brings "Idle"
 * back, and the last Drive to finish calls EndShow. The numbers in show_ and runs_ let a routine
 * notice that a newer show or run has overtaken it.
 */
#include "assets/doors/076/level_76.hpp"

#include <random>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {
namespace {

GameObject& Overlay(const GameObject& button) {
  GameObject* parent = button.parent();
  if (!parent) throw MissingReference("'" + button.Path() + "' has no parent to hold its overlay");
  return kit::Child(*parent, 0);
}

}  // namespace

void Level76::Describe(FieldSet& f) {
  f.field("cars", &Level76::cars)
      .field("animationNames", &Level76::animationNames)
      .field("carsTimes", &Level76::carsTimes)
      .op("MoveCars", &Level76::MoveCars);
}

void Level76::OnEnable() {
  // Raising the number keeps a Drive from an earlier show from adding to count.
  ++show_;
  count = 0;
  runs_.fill(0);
  // Before the first tap there is no button to give back.
  if (!btn) return;
  kit::Enable(btn);
  kit::Hide(Overlay(*btn));
}

void Level76::MoveCars() {
  GameObject& tapped = kit::TappedControl(engine());
  btn = &tapped;
  kit::Disable(tapped);
  kit::Show(Overlay(tapped));
  count = 0;
  ++show_;
  for (int car = 0; car < kCars; ++car) StartCoroutine(Drive(car, show_));
}

Routine Level76::Drive(int car, int show) {
  std::mt19937& random = engine().random();
  const int runs = carsTimes.at(static_cast<std::size_t>(car));
  Animator& anim = *cars.at(static_cast<std::size_t>(car));
  for (int run = 0; run < runs; ++run) {
    std::uniform_int_distribution<int> pause(kShortestPause, kLongestPause);
    co_await WaitForSeconds{static_cast<float>(pause(random))};
    if (animationNames.empty()) throw MissingReference("no states for the cars to play");
    std::uniform_int_distribution<std::size_t> pick(0, animationNames.size() - 1);
    kit::PlayState(anim, animationNames[pick(random)]);
    // Two runs of a car can start as little as 3 + 2 = 5 seconds apart, which equals kRestSeconds,
    // so Rest needs this number to tell whether its run is still the latest.
    const int started = ++runs_.at(static_cast<std::size_t>(car));
    StartCoroutine(Rest(car, started));
    co_await WaitForSeconds{kAfterRunSeconds};
  }
  if (show != show_) co_return;
  // A car with zero runs skips the loop and still counts here, so the show can end without it
  // moving.
  if (++count == kCars) EndShow();
}

Routine Level76::Rest(int car, int run) {
  co_await WaitForSeconds{kRestSeconds};
  if (runs_.at(static_cast<std::size_t>(car)) != run) co_return;
  kit::PlayState(cars.at(static_cast<std::size_t>(car)), "Idle");
}

void Level76::EndShow() {
  kit::Enable(btn);
  kit::Hide(Overlay(*btn));
}

}  // namespace zv
