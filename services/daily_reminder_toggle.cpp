/*
 * Switches the daily reminders on or off and keeps the label in step. The store's pending list is
 * the only state: Toggle cancels everything or has SetNotify create both, then Refresh reads the
 * list again.
 */
#include "services/daily_reminder_toggle.hpp"

#include "sdk/notifications/local_notifications.hpp"
#include "services/notifications_daily.hpp"
#include "shell/localization/localization_extension.hpp"
#include "shell/sound/music_controller.hpp"

namespace zv {

void DailyReminderToggle::Describe(FieldSet& f) {
  f.field("stateLabel", &DailyReminderToggle::stateLabel)
      .op("Toggle", &DailyReminderToggle::Toggle);
}

bool DailyReminderToggle::RemindersOn() {
  // A single pending reminder counts as on, so the next Toggle cancels it.
  return !notifications::LocalNotifications::Of(engine()).dailyReminders().pending().empty();
}

void DailyReminderToggle::Toggle() {
  if (MusicController* m = MusicController::instance.get()) m->PlaySoundButtonClick();
  if (RemindersOn()) {
    notifications::LocalNotifications::Of(engine()).dailyReminders().CancelAll();
  } else {
    SetNotify(engine());
  }
  Refresh();
}

void DailyReminderToggle::Refresh() {
  SetLocalizedTextForTag(stateLabel.get(), RemindersOn() ? "reminders_on" : "reminders_off");
}

}  // namespace zv
