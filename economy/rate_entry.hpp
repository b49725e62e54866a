#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Keeps the settings' way to the rating dialog on screen only while the game is
// not rated: the dialog pays each time it is used, so once is enough.
class RateEntry : public Component {
 public:
  Ref<GameObject> entry;

  static void Describe(FieldSet& f);
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace zv
