#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Door 127: objects that fly up when tapped. The tapped one's animator gets its
// bool "fly" for a second, and while it is up none of the four (children 0 to 3
// of its parent) can be tapped, so only one is ever in the air.
class Level127 : public Component {
 public:
  static constexpr int kFlyers = 4;
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr const char* kFlyParam = "fly";

  static void Describe(FieldSet& f);

  void Fly();
  // A panel put away mid-flight loses the wait that lands the flyer: land it
  // now, or the four would stay locked when the panel comes back.
  void OnDisable() override;

 private:
  Routine Land(Ref<GameObject> flyer);
  void Release(GameObject& flyer);

  Ref<GameObject> inFlight_;
};

}  // namespace zv
