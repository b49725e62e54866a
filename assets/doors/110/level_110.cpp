#include "assets/doors/110/level_110.hpp"

#include <limits>

namespace zv {

void Level110::Describe(FieldSet& f) {
  f.field("photo", &Level110::photo).op("CameraPressed", &Level110::CameraPressed);
}

void Level110::CameraPressed() {
  // Saturates rather than wrapping: a count that ran over would take the
  // photos back to the empty line.
  if (count < std::numeric_limits<int>::max()) ++count;
  photo->SetInteger("position", count);
}

}  // namespace zv
