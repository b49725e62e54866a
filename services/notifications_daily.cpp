/*
 * Works out when the noon and evening reminders are next due in local time and stores them to
 * repeat daily.
 */
#include "services/notifications_daily.hpp"

#include <ctime>

#include "sdk/notifications/local_notifications.hpp"

namespace zv {
namespace {

constexpr const char* kTitle = "Zorvane Challenge: Can you pass it ?";
constexpr const char* kText = "Solve the Zorvane and complete all 240 levels";
constexpr std::array<float, 4> kBackground{1, 68 / 255.0f, 68 / 255.0f, 1};
constexpr const char* kChannel = "default";

double LocalSecondOfDay(std::int64_t epochMs) {
  const std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (epochMs % 1000) / 1000.0;
}

}  // namespace

std::int64_t DailyReminderDelayMs(int targetSecondOfDay, double nowSecondOfDay) {
  // The cast drops the fraction: at 11:59:58.5 noon is 1.5 seconds away and the delay is 1000 ms.
  // At 13:00 the difference is -3600 seconds, and adding a day gives 82,800,000 ms, or 23 hours.
  std::int64_t delay = static_cast<std::int64_t>(targetSecondOfDay - nowSecondOfDay) * 1000;
  if (nowSecondOfDay > targetSecondOfDay) delay += kDailyRepeatMs;
  return delay;
}

void SetNotify(Engine& engine) {
  auto& service = notifications::LocalNotifications::Of(engine);
  notifications::ReminderStore& store = service.dailyReminders();
  // Clearing first means repeated calls still leave just these two.
  store.CancelAll();
  // One reading of the clock serves both the time of day and the due times, so the two cannot
  // disagree.
  const std::int64_t now = service.NowMs();
  const double t = LocalSecondOfDay(now);
  for (const auto& [id, target] :
       {std::pair{kNoonReminderId, kNoonSecond}, std::pair{kEveningReminderId, kEveningSecond}}) {
    notifications::Reminder r;
    r.id = id;
    r.dueMs = now + DailyReminderDelayMs(target, t);
    r.repeatMs = kDailyRepeatMs;
    r.title = kTitle;
    r.text = kText;
    r.color = kBackground;
    r.sound = r.vibrate = r.lights = true;
    r.channel = kChannel;
    store.Send(r);
  }
}

}  // namespace zv
