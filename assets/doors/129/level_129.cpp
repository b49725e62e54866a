/*
 * Compares each tapped bird with kOrder[count]. A right one is marked green and moves the count
 * on; a wrong one clears all twenty overlays, is marked red and sets the count to 0. Progress
 * lives in `count`, and overlay colours are read back only to find an old red mark.
 */
#include "assets/doors/129/level_129.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {
namespace {

Image& OverlayOf(GameObject& bird) {
  Image* image = bird.GetComponent<Image>();
  if (!image) throw std::runtime_error(bird.Path() + " has no overlay to mark");
  return *image;
}

// Exact comparison suits values that are set and not computed; 0.5 has an exact binary form.
bool IsRedMark(const Color& c) {
  return c.r == 1.0f && c.g == 0.0f && c.b == 0.0f && c.a == Level129::kMarkAlpha;
}

void Mark(GameObject& bird, Color color) {
  kit::Tint(bird, color);
  // Set after the tint, so the mark ends half see-through whatever alpha the colour carried.
  OverlayOf(bird).SetAlpha(Level129::kMarkAlpha);
}

}  // namespace

void Level129::Describe(FieldSet& f) {
  f.field("text", &Level129::text)
      .field("text1", &Level129::text1)
      .op("BirdPressed", &Level129::BirdPressed);
}

void Level129::BirdPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  GameObject* flock = tapped.parent();
  if (!flock) throw std::runtime_error(tapped.Path() + " is not in a flock");
  // Past the last step every bird counts as wrong, as for any finished order.
  const bool right = count < static_cast<int>(kOrder.size()) && n == kOrder[count];
  if (right) {
    for (int k = 0; k < kFlock; ++k) {
      Image& overlay = OverlayOf(kit::Child(*flock, k));
      // Only a red mark is hidden, so the green ones of earlier right birds stay.
      if (IsRedMark(overlay.color)) overlay.SetAlpha(0.0f);
    }
    ++count;
    Mark(tapped, Color::Green());
    if (count == static_cast<int>(kOrder.size())) {
      text->color = Color::Green();
      text1->color = Color::Green();
    }
    return;
  }
  for (int k = 0; k < kFlock; ++k) {
    Image& overlay = OverlayOf(kit::Child(*flock, k));
    overlay.color = Color::White();
    overlay.SetAlpha(0.0f);
  }
  // Comes after the wipe, or the loop would clear this mark too.
  Mark(tapped, Color::Red());
  count = 0;
}

}  // namespace zv
