/*
 * PlayNotes hides the button and starts five routines side by side: one Fly per note and EndShow,
 * which runs on its own clock. Fly records each note's home and whether it is away from it, and
 * OnEnable uses that record to put back notes whose flight was cut off.
 */
#include "assets/doors/059/level_59.hpp"

#include <cmath>
#include <limits>
#include <random>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas_space.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {
namespace {

constexpr int kStepsPerFlight = 40;

// Uniform on [lo, hi], both bounds included.
float Between(std::mt19937& random, float lo, float hi) {
  // The distribution leaves out its upper bound, so the bound is moved up to the next float to let
  // `hi` itself come up.
  std::uniform_real_distribution<float> d(lo,
                                          std::nextafter(hi, std::numeric_limits<float>::max()));
  return d(random);
}

}  // namespace

void Level59::Describe(FieldSet& f) {
  f.field("pink", &Level59::pink)
      .field("red", &Level59::red)
      .field("blue", &Level59::blue)
      .field("yellow", &Level59::yellow)
      .field("button", &Level59::button)
      .field("danceAnim", &Level59::danceAnim)
      .op("PlayNotes", &Level59::PlayNotes);
}

void Level59::OnEnable() {
  const std::array<Ref<GameObject>*, 4> notes = {&pink, &red, &blue, &yellow};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // Only notes caught in flight are moved: a home is all zeros until the first Fly records it,
    // and restoring that would misplace the note.
    if (away_[i] && *notes[i]) (*notes[i])->SetPosition(homes_[i]);
    away_[i] = false;
  }
  if (button) kit::Show(button);
}

void Level59::PlayNotes() {
  kit::Hide(button);
  kit::PlayState(danceAnim, "Rotation");
  // The last argument is the note's slot in `homes_` and `away_`; it must match the order of the
  // list in OnEnable.
  StartCoroutine(Fly(pink, kPinkFlights, 0));
  StartCoroutine(Fly(red, kRedFlights, 1));
  StartCoroutine(Fly(blue, kBlueFlights, 2));
  StartCoroutine(Fly(yellow, kYellowFlights, 3));
  StartCoroutine(EndShow());
}

Routine Level59::Fly(Ref<GameObject> note, int flights, std::size_t home) {
  const Vec3 p = note->position();
  homes_[home] = p;
  std::mt19937& random = engine().random();
  // The steps are in world units; the notes live on the canvas.
  constexpr float unit = kCanvasUnitsPerWorldUnit;
  for (int flight = 0; flight < flights; ++flight) {
    co_await WaitForSeconds{Between(random, 0, 1)};
    // Set before the first step and cleared after the return, so an interruption at any wait
    // between them is noticed.
    away_[home] = true;
    for (int step = 0; step < kStepsPerFlight; ++step) {
      const Vec3 at = note->position();
      // A step drifts left by up to 0.2 world units and rises by 0.2 to 0.3, so 40 steps climb 8
      // to 12.
      const float dx = Between(random, -0.2f, 0) * unit;
      const float dy = Between(random, 0.2f, 0.3f) * unit;
      note->SetPosition({at.x + dx, at.y + dy, at.z});
      co_await WaitForSeconds{Between(random, 0.05f, 0.09f)};
    }
    co_await WaitForSeconds{Between(random, 0.05f, 0.2f)};
    // Going back to the saved point, not by the distance flown, keeps rounding errors from adding
    // up.
    note->SetPosition(p);
    away_[home] = false;
  }
}

Routine Level59::EndShow() {
  co_await WaitForSeconds{kShowSeconds};
  kit::Show(button);
  kit::PlayState(danceAnim, "Idle");
}

}  // namespace zv
