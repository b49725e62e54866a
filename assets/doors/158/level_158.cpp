/*
 * Each tap changes which two of the panel's four children show; counter selects the change and
 * runs 0, 1, 2 and back to 0.
 */
#include "assets/doors/158/level_158.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv {

void level158::Describe(FieldSet& f) {
  f.field("panel", &level158::panel).op("button1", &level158::button1);
}

void level158::button1() {
  const auto show = [this](int a, int b, int c, int d) {
    kit::Hide(kit::Child(panel, a));
    kit::Hide(kit::Child(panel, b));
    kit::Show(kit::Child(panel, c));
    kit::Show(kit::Child(panel, d));
  };
  if (counter == 0) {
    show(0, 3, 1, 2);
    counter = 1;
  } else if (counter == 1) {
    show(1, 2, 0, 3);
    counter = 2;
  } else {
    // Child 0 is already up here, so the panel goes from 0 and 3 to 0 and 1.
    show(2, 3, 0, 1);
    counter = 0;
  }
}

}  // namespace zv
