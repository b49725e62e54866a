#include "sdk/notifications/reminder.hpp"

namespace zv::notifications {
namespace {

// Bounds that keep the time arithmetic far from overflow for a hand-edited file.
constexpr std::int64_t kLatestDueMs = 100'000LL * 365 * 24 * 3600 * 1000;
constexpr std::int64_t kLongestRepeatMs = 366LL * 24 * 3600 * 1000;

}  // namespace

nlohmann::json ToJson(const Reminder& r) {
  return {{"id", r.id},
          {"dueMs", r.dueMs},
          {"repeatMs", r.repeatMs},
          {"title", r.title},
          {"text", r.text},
          {"data", r.data},
          {"smallIcon", r.smallIcon},
          {"largeIcon", r.largeIcon},
          {"color", r.color},
          {"sound", r.sound},
          {"vibrate", r.vibrate},
          {"lights", r.lights},
          {"channel", r.channel}};
}

std::optional<Reminder> ReminderFromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  try {
    Reminder r;
    j.at("id").get_to(r.id);
    j.at("dueMs").get_to(r.dueMs);
    j.at("repeatMs").get_to(r.repeatMs);
    j.at("title").get_to(r.title);
    j.at("text").get_to(r.text);
    j.at("data").get_to(r.data);
    j.at("smallIcon").get_to(r.smallIcon);
    j.at("largeIcon").get_to(r.largeIcon);
    j.at("color").get_to(r.color);
    j.at("sound").get_to(r.sound);
    j.at("vibrate").get_to(r.vibrate);
    j.at("lights").get_to(r.lights);
    j.at("channel").get_to(r.channel);
    if (r.dueMs < 0 || r.dueMs > kLatestDueMs || r.repeatMs < 0 || r.repeatMs > kLongestRepeatMs)
      return std::nullopt;
    return r;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace zv::notifications
