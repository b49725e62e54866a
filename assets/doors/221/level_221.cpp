#include "assets/doors/221/level_221.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level221::Describe(FieldSet& f) {
  f.field("code", &Level221::code)
      .field("image1", &Level221::image1)
      .field("image2", &Level221::image2)
      .op("ordercheck", &Level221::ordercheck);
}

void Level221::ordercheck() {
  constexpr int length = static_cast<int>(correctOrder.size());
  if (count >= length) return;
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  if (n != correctOrder[static_cast<size_t>(count)]) {
    // A wrong buoy is not the first of a new try; a route already sent is kept.
    count = first ? kFirstRoute : 0;
    return;
  }
  ++count;
  if (count == kFirstRoute) {
    kit::Tint(image1, Color::Green());
    first = true;
  }
  if (count == length) {
    kit::Tint(image2, Color::Green());
    kit::Show(code);
  }
}

}  // namespace zv
