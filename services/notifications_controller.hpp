#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Delivers the reminders whose time came while the game was closed or in the
// background: when the game starts and whenever it comes back. One for the run.
class NotificationsController : public Component {
 public:
  static Ref<NotificationsController> instance;

  static void Describe(FieldSet&) {}
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Deliver();
};

}  // namespace zv
