/*
 * Builds the three reminders that call a player back and replaces the pending ones with them. The
 * texts depend on the coin balance, the stored progress and a random pick, which are gathered in
 * ScheduleReturnReminders so that ReturnReminders works from its arguments alone.
 */
#include "services/notifications_return.hpp"

#include <spdlog/spdlog.h>

#include <random>
#include <string>

#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "sdk/notifications/local_notifications.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {
namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
constexpr const char* kTitle = "The Zorvane";
constexpr const char* kAppIcon = "app_icon";
constexpr std::array<float, 4> kIconTint{0, 0.6f, 1, 1};

notifications::Reminder Make(std::int64_t dueMs, std::string text, const char* data,
                             const char* icon) {
  notifications::Reminder r;
  r.dueMs = dueMs;
  r.title = kTitle;
  r.text = std::move(text);
  // This string is what AnalyticsController::CheckTappedReminder later compares to decide whether
  // a tap earns coins.
  r.data = data;
  r.smallIcon = icon;
  r.largeIcon = kAppIcon;
  r.color = kIconTint;
  r.sound = true;
  return r;
}

}  // namespace

std::vector<notifications::Reminder> ReturnReminders(int coins, int maxLevel, int pick,
                                                     std::int64_t nowMs) {
  std::vector<notifications::Reminder> out;
  const std::int64_t tomorrow = nowMs + kDayMs;
  // At 49 coins the gift is offered whatever `pick` says; at 50 `pick` chooses between the door
  // count and the plain call.
  if (coins < kFreeCoinsBelow) {
    out.push_back(Make(tomorrow, "Are you stuck on a Door?, Here's free 100 coins for you!",
                       kFreeCoinsData, "dollar"));
  } else if (pick == 1) {
    out.push_back(Make(tomorrow,
                       "There are " + std::to_string(keys::kLevelCount - maxLevel) +
                           " doors remaining to be opened. Come Back!",
                       kReturnData, "message"));
  } else {
    out.push_back(Make(tomorrow, "Come back and cross more doors!", kReturnData, "message"));
  }
  out.push_back(Make(nowMs + 3 * kDayMs, "Come back and solve some interesting door puzzles",
                     kReturnData, "bell"));
  out.push_back(Make(nowMs + 7 * kDayMs,
                     "Its's been a week since you opened a new door! Come back and solve some "
                     "interesting door puzzles",
                     kReturnData, "bell"));
  return out;
}

void ScheduleReturnReminders(Engine& engine) {
  auto& service = notifications::LocalNotifications::Of(engine);
  notifications::ReminderStore& store = service.returnReminders();
  // The old set is dropped because due times count from this departure. A player who leaves again
  // after two days has the three-day reminder moved to three days from then.
  store.CancelAll();
  // Both bounds are included, so 0 and 1 are equally likely.
  const int pick = std::uniform_int_distribution<int>(0, 1)(engine.random());
  // With no progress stored yet this is 0, and the door count in the text is then the full
  // kLevelCount.
  const int maxLevel = engine.services().prefs().GetInt(keys::kMaxLevel, 0);
  for (const auto& r : ReturnReminders(Wallet::Coins(engine), maxLevel, pick, service.NowMs()))
    store.Send(r);
  spdlog::debug("notifications: return reminders scheduled");
}

}  // namespace zv
