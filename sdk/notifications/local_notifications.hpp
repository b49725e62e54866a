#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/notifications/reminder_store.hpp"

namespace zv {
class Engine;
}

namespace zv::notifications {

// Our stand-in for the phone's local notifications. Two channels keep their
// pending reminders in the data folder: the one-shot reminders that carry
// data back to the app, and the daily repeating ones. A reminder whose time
// has passed is delivered when the app starts or comes back: logged, and shown
// on the desktop when the game runs in a window. The reminder the player
// "tapped" to open the app is the launch option --notification.
class LocalNotifications {
 public:
  static constexpr const char* kReturnFile = "return_reminders.json";
  static constexpr const char* kDailyFile = "daily_reminders.json";
  using Clock = std::function<std::int64_t()>;  // wall-clock milliseconds since the epoch

  LocalNotifications(const std::filesystem::path& dataDir, std::string tappedData, Clock now,
                     bool desktop);
  // The one service of this engine, made on first use: its clock is the wall
  // clock at start-up moved on by the engine's real time, so that headless runs
  // on the virtual clock see time pass as they step.
  static LocalNotifications& Of(Engine& engine);

  ReminderStore& returnReminders() { return return_; }
  ReminderStore& dailyReminders() { return daily_; }
  std::int64_t NowMs() const { return now_(); }
  // The data of the reminder that opened the app, once; later calls give nullopt.
  std::optional<std::string> TakeTappedData();
  // Delivers every reminder whose time has come, and returns them.
  std::vector<Reminder> DeliverDue();

 private:
  ReminderStore return_, daily_;
  std::optional<std::string> tapped_;
  Clock now_;
  bool desktop_;
};

}  // namespace zv::notifications
