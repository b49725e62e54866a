#include "sdk/notifications/reminder.hpp"

namespace zv::notifications {
namespace {

// Bounds that keep the time arithmetic far from overflow for a hand-edited file.
constexpr std::int64_t kLatestDueMs = 100'000LL * 365 * 24 * 3600 * 1000;
constexpr std::int64_t kLongestRepeatMs = 366LL * 24 * 3600 * 1000;

}  // namespace

// Every field under its own name; reading requires them all.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reminder, id, dueMs, repeatMs, title, text, data, smallIcon,
                                   largeIcon, color, sound, vibrate, lights, channel)

nlohmann::json ToJson(const Reminder& r) {
  return r;
}

std::optional<Reminder> ReminderFromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  try {
    auto r = j.get<Reminder>();
    if (r.dueMs < 0 || r.dueMs > kLatestDueMs || r.repeatMs < 0 || r.repeatMs > kLongestRepeatMs)
      return std::nullopt;
    return r;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace zv::notifications
