#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Removes its object, children and all, once it has been shown for
// `lifeTimeSeconds`. The count starts over each time the object is shown.
class DestroySelf : public Component {
 public:
  float lifeTimeSeconds = 0;
  float remaining = 0;
  bool started = false;  // the object has been shown at least once

  static void Describe(FieldSet& f) { f.field("lifeTimeSeconds", &DestroySelf::lifeTimeSeconds); }

  void OnEnable() override;
  void Update() override;
};

}  // namespace zv
