/*
 * Has the notification service deliver reminders that are due, at start and on each return from
 * the background; the tests against `instance` keep a second copy from doing it too.
 */
#include "services/notifications_controller.hpp"

#include "engine/core/singleton.hpp"
#include "sdk/notifications/local_notifications.hpp"

namespace zv {

Ref<NotificationsController> NotificationsController::instance;

void NotificationsController::Awake() {
  ClaimPersistentInstance(instance, this);
}

void NotificationsController::Start() {
  if (instance.get() == this) Deliver();
}

void NotificationsController::OnApplicationPause(bool paused) {
  if (!paused && instance.get() == this) Deliver();
}

void NotificationsController::Deliver() {
  notifications::LocalNotifications::Of(engine()).DeliverDue();
}

}  // namespace zv
