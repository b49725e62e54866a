/*
 * Flips one shared state and applies it to both pairs in the same call. Both children are set each
 * time, so the pictures follow `state` whatever they showed before.
 */
#include "assets/doors/055/level_55.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level55::Describe(FieldSet& f) {
  f.field("imagePanel", &Level55::imagePanel)
      .field("clockImages", &Level55::clockImages)
      .op("ButtonPressedChangeImage", &Level55::ButtonPressedChangeImage);
}

void Level55::ButtonPressedChangeImage() {
  state = state == 0 ? 1 : 0;
  const bool night = state == 1;
  for (const Ref<GameObject>* pair : {&imagePanel, &clockImages}) {
    kit::SetShown(kit::Child(*pair, 0), !night);
    kit::SetShown(kit::Child(*pair, 1), night);
  }
}

}  // namespace zv
