#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 55: one switch turns day into night and back. Two pictures change with
// it, each a pair of children: child 0 is the day, child 1 the night.
class Level55 : public Component {
 public:
  Ref<GameObject> imagePanel;
  Ref<GameObject> clockImages;
  int state = 0;  // 0: day, 1: night

  static void Describe(FieldSet& f);

  void ButtonPressedChangeImage();
};

}  // namespace zv
