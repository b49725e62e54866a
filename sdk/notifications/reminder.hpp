#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zv::notifications {

// One notification waiting for its time. Times are milliseconds of the wall
// clock since the Unix epoch, so they hold across runs of the app.
struct Reminder {
  int id = 0;  // 0: none; a reminder sent with a pending one's id replaces it
  std::int64_t dueMs = 0;
  std::int64_t repeatMs = 0;  // 0: shown once
  std::string title, text;
  std::string data;  // handed back when the player opens the app from it
  std::string smallIcon, largeIcon;
  std::array<float, 4> color{1, 1, 1, 1};  // the small icon's tint, or the background
  bool sound = true, vibrate = false, lights = false;
  std::string channel;

  bool operator==(const Reminder&) const = default;
};

nlohmann::json ToJson(const Reminder& r);
// nullopt for an entry that is not a well-formed reminder.
std::optional<Reminder> ReminderFromJson(const nlohmann::json& j);

}  // namespace zv::notifications
