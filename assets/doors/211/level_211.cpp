#include "assets/doors/211/level_211.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level211::Describe(FieldSet& f) {
  f.field("frame", &Level211::frame).op("codeCheck", &Level211::codeCheck);
}

void Level211::codeCheck() {
  if (!frame) throw std::runtime_error("Level211 has no frame");
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  // Find the picture first, so that a control without one leaves the frame as it was.
  GameObject& shown = kit::Child(*frame, n);
  for (const auto& c : frame->children()) kit::Hide(*c);
  kit::Show(shown);
}

}  // namespace zv
