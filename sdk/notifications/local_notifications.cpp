/*
 * Joins two reminder stores, a clock and the launch option into one service. DeliverDue takes what
 * is due from both stores at a single moment, logs it, optionally shows it on the desktop and
 * returns it to the caller. Nothing here runs on a timer: reminders are delivered only when
 * DeliverDue is called.
 */
#include "sdk/notifications/local_notifications.hpp"

#include <spdlog/spdlog.h>

#include <chrono>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/launch_settings.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/notifications/desktop_notification.hpp"

namespace zv::notifications {

LocalNotifications::LocalNotifications(const std::filesystem::path& dataDir, std::string tappedData,
                                       Clock now, bool desktop)
    : return_(dataDir / kReturnFile),
      daily_(dataDir / kDailyFile),
      now_(std::move(now)),
      desktop_(desktop) {
  // Empty launch text counts as no tap, so TakeTappedData gives nullopt from the start.
  if (!tappedData.empty()) tapped_ = std::move(tappedData);
}

LocalNotifications& LocalNotifications::Of(Engine& engine) {
  if (auto* service = engine.services().Find<LocalNotifications>()) return *service;
  const auto* launch = engine.services().Find<LaunchSettings>();
  const std::int64_t startMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
  // A start of 1000000 ms and 2.5 s of engine time give 1002500. The lambda holds the engine by
  // reference, so the clock must not be called after the engine is gone.
  Clock now = [&engine, startMs] {
    return startMs + static_cast<std::int64_t>(engine.clock().realtimeSinceStartup() * 1000);
  };
  return engine.services().Provide(std::make_shared<LocalNotifications>(
      engine.config().dataDir, launch ? launch->notification : std::string(), std::move(now),
      !engine.config().headless));
}

std::optional<std::string> LocalNotifications::TakeTappedData() {
  return std::exchange(tapped_, std::nullopt);
}

std::vector<Reminder> LocalNotifications::DeliverDue() {
  const std::int64_t now = NowMs();
  std::vector<Reminder> due = return_.TakeDue(now);
  // Daily reminders follow the one-shot ones; each group is in time order, but the two are not
  // merged by time.
  for (Reminder& r : daily_.TakeDue(now)) due.push_back(std::move(r));
  for (const Reminder& r : due) {
    spdlog::info("notification: \"{}\": {}", analytics::LogSafe(r.title),
                 analytics::LogSafe(r.text));
    if (desktop_) ShowOnDesktop(r.title, r.text);
  }
  return due;
}

}  // namespace zv::notifications
