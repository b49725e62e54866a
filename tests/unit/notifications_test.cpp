/*
 * Follows reminders from the moment the player leaves, through the files that hold them, to the
 * next start and the gift or click event it brings. The fixture boots the real game with a clock
 * of its own and a chosen tapped reminder; the background and foreground commands stand for
 * leaving and returning. Pending reminders and click events are read back from the data folder.
 * Three tests call the scheduling functions and the store directly, without a game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/launch_settings.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "sdk/analytics/analytics_sdk.hpp"
#include "sdk/notifications/local_notifications.hpp"
#include "sdk/notifications/reminder_store.hpp"
#include "services/analytics_controller.hpp"
#include "services/notifications_daily.hpp"
#include "services/notifications_return.hpp"
#include "shell/save/pref_keys.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

using notifications::LocalNotifications;
using notifications::Reminder;
using notifications::ReminderStore;

constexpr std::int64_t kDay = 86'400'000;
// The wall clock of these tests at start-up: 2026-03-02 09:00:00 UTC.
constexpr std::int64_t kStartMs = 1'772'442'000'000;

// The real game from its first scene, with a wall clock that starts at
// kStartMs and moves with the engine's real time, and a chosen tapped reminder.
class Reminders : public ::testing::Test {
 protected:
  void Start(const std::string& tapped = "",
             std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    auto launch = std::make_shared<LaunchSettings>();
    launch->notification = tapped;
    // Both services have to be in place before Boot, since the start-up already looks at the
    // tapped reminder and delivers what is due.
    engine_->services().Provide(launch);
    engine_->services().Provide(std::make_shared<LocalNotifications>(
        dir_.path(), tapped, [this] { return Now(); }, false));
    engine_->services().prefs().SetInt(keys::kMaxLevel, 100);
    for (const auto& [key, value] : prefs) engine_->services().prefs().SetInt(key, value);
    engine_->Boot();
    Run("wait 0.1");
  }
  std::int64_t Now() const {
    return kStartMs + static_cast<std::int64_t>(engine_->clock().realtimeSinceStartup() * 1000);
  }
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  // One day, three days and a week from a departure made within the frame
  // before `leftMs` (the script steps one frame after each command).
  static void ExpectTimedFrom(const std::vector<Reminder>& set, std::int64_t leftMs) {
    // One frame of 1/60 s is 16.7 ms, rounded up. Callers check for three entries first, since the
    // loop reads set[0] to set[2] without a test of the size.
    constexpr std::int64_t kFrameMs = 17;
    const std::int64_t days[] = {1, 3, 7};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_LE(set[i].dueMs, leftMs + days[i] * kDay) << i;
      EXPECT_GE(set[i].dueMs, leftMs + days[i] * kDay - kFrameMs) << i;
    }
  }
  int Coins() { return Wallet::Coins(*engine_); }
  // What a fresh read of the data folder holds, as the next run would see it.
  std::vector<Reminder> Pending(const char* file = LocalNotifications::kReturnFile) {
    // A new store object reads the file itself, so reminders that were not written to disk are
    // missed here.
    return ReminderStore(dir_.path() / file).pending();
  }
  // Counts log lines, one JSON object each, whose event field matches; the comparison adds 0 or 1.
  // A log that does not exist yet gives 0, because the first getline fails.
  int Clicks(const std::string& event) {
    std::ifstream in(dir_.path() / analytics::AnalyticsSdk::kLogFile);
    int n = 0;
    for (std::string line; std::getline(in, line);)
      n += nlohmann::json::parse(line).value("event", "") == event;
    return n;
  }

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

TEST(ReturnReminders, TheOneDayReminderDependsOnCoinsAndThePick) {
  // The gift goes out below 50 coins whatever the pick: 49 gets it, 50 does not. From 50 on, pick
  // 0 gives the plain text and pick 1 the number of doors left, 240 - 239 = 1 in the fifth row and
  // 0 in the last.
  const struct {
    int coins, maxLevel, pick;
    const char* text;
    const char* data;
    const char* icon;
  } cases[] = {
      {49, 0, 0, "Are you stuck on a Door?, Here's free 100 coins for you!", "coins", "dollar"},
      {0, 5, 1, "Are you stuck on a Door?, Here's free 100 coins for you!", "coins", "dollar"},
      {50, 0, 0, "Come back and cross more doors!", "notify", "message"},
      {50, 0, 1, "There are 240 doors remaining to be opened. Come Back!", "notify", "message"},
      {400, 239, 1, "There are 1 doors remaining to be opened. Come Back!", "notify", "message"},
      {400, 240, 1, "There are 0 doors remaining to be opened. Come Back!", "notify", "message"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto set = ReturnReminders(c.coins, c.maxLevel, c.pick, 1000);
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(set[0].text, c.text);
    EXPECT_EQ(set[0].data, c.data);
    EXPECT_EQ(set[0].smallIcon, c.icon);
    EXPECT_EQ(set[0].dueMs, 1000 + kDay);
    EXPECT_EQ(set[1].dueMs, 1000 + 3 * kDay);
    EXPECT_EQ(set[2].dueMs, 1000 + 7 * kDay);
    for (const Reminder& r : set) {
      EXPECT_EQ(r.title, "The Zorvane");
      EXPECT_EQ(r.largeIcon, "app_icon");
      EXPECT_EQ(r.color, (std::array<float, 4>{0, 0.6f, 1, 1}));
      EXPECT_TRUE(r.sound);
      EXPECT_EQ(r.repeatMs, 0);
    }
    EXPECT_EQ(set[1].text, "Come back and solve some interesting door puzzles");
    EXPECT_EQ(set[2].text,
              "Its's been a week since you opened a new door! Come back and solve some "
              "interesting door puzzles");
    EXPECT_EQ(set[2].smallIcon, "bell");
  }
}

TEST_F(Reminders, LeavingWith49CoinsSchedulesTheGiftAndTheLaterCallsBack) {
  // The mark tells the wallet that it has run before; without it the first-run coins would come
  // into play and the balance would not be 49.
  Start("", {{keys::kInitialized, Wallet::kInitializedMark}, {keys::kCoins, 49}});
  Run("background");
  const std::int64_t left = Now();
  const auto set = Pending();
  ASSERT_EQ(set.size(), 3u);
  EXPECT_EQ(set[0].data, "coins");
  ExpectTimedFrom(set, left);
}

TEST_F(Reminders, LeavingTwiceWithinAMinuteLeavesOneSetTimedFromTheSecond) {
  Start("", {{keys::kInitialized, Wallet::kInitializedMark}, {keys::kCoins, 49}});
  Run("background\nwait 20\nforeground\nwait 30");
  Run("background");
  const std::int64_t second = Now();
  const auto set = Pending();
  ASSERT_EQ(set.size(), 3u);
  ExpectTimedFrom(set, second);
  // Nothing was due yet, and nothing was tapped: no gift on the way back.
  Run("foreground\nwait 0.1");
  EXPECT_EQ(Coins(), 49);
  EXPECT_EQ(Pending().size(), 3u);
}

TEST_F(Reminders, OpeningFromTheFreeCoinsReminderPaysTheGiftOnce) {
  Start("coins", {{keys::kInitialized, Wallet::kInitializedMark}, {keys::kCoins, 30}});
  EXPECT_EQ(Coins(), 130);
  EXPECT_EQ(Clicks("hint_notification_clicked"), 1);
  // The tapped value is still set when the game returns, so the gift has to be remembered as paid.
  Run("background\nwait 5\nforeground\nwait 0.1");
  EXPECT_EQ(Coins(), 130);
  EXPECT_EQ(Clicks("hint_notification_clicked"), 1);
  EXPECT_EQ(Clicks("notification_clicked"), 0);
}

TEST_F(Reminders, TheGiftOfAFirstRunComesOnTopOfTheStartingCoins) {
  Start("coins");
  // 400 starting coins + 100 from the gift. A starting balance written after the gift would wipe
  // it out and leave 400.
  EXPECT_EQ(Coins(), 500);
}

TEST_F(Reminders, OtherRemindersAreCountedAsClicksWithoutAGift) {
  Start("notify");
  EXPECT_EQ(Clicks("notification_clicked"), 1);
  EXPECT_EQ(Clicks("hint_notification_clicked"), 0);
  EXPECT_EQ(Coins(), 400);
}

TEST_F(Reminders, ReturningWithoutATapSendsNoClick) {
  Start();
  Run("background\nwait 3\nforeground\nwait 0.1");
  EXPECT_EQ(Clicks("notification_clicked") + Clicks("hint_notification_clicked"), 0);
}

TEST_F(Reminders, RemindersDueWhileTheGameWasClosedAreDeliveredOnce) {
  {
    // The stores live in their own block, so that they are gone before the game opens the same
    // files.
    ReminderStore returns(dir_.path() / LocalNotifications::kReturnFile);
    Reminder past, future;
    past.dueMs = kStartMs - 1000;
    past.data = "past";
    future.dueMs = kStartMs + kDay;
    future.data = "future";
    returns.Send(past);
    returns.Send(future);
    ReminderStore daily(dir_.path() / LocalNotifications::kDailyFile);
    Reminder repeating;
    repeating.id = kNoonReminderId;
    // Three repeats lead to kStartMs - 5000, still past; the fourth gives kStartMs + kDay - 5000,
    // the first time after now.
    repeating.dueMs = kStartMs - 3 * kDay - 5000;
    repeating.repeatMs = kDay;
    daily.Send(repeating);
  }
  Start();
  const auto returns = Pending();
  ASSERT_EQ(returns.size(), 1u);
  EXPECT_EQ(returns[0].data, "future");
  // The daily reminder moves on to its next time after now.
  const auto daily = Pending(LocalNotifications::kDailyFile);
  ASSERT_EQ(daily.size(), 1u);
  EXPECT_EQ(daily[0].dueMs, kStartMs + kDay - 5000);
}

TEST(DailyReminders, TheDelayRunsToTheNextTargetInWholeSeconds) {
  // 11:59:30 leaves 30 s, and at 11:59:29.6 the remaining 30.4 s come out as 30. Exactly on the
  // target the delay is 0, while one second later it is a day less one second, not a negative
  // number. The fifth row is 20:31, one minute past the evening target.
  const struct {
    int target;
    double now;
    std::int64_t delayMs;
  } cases[] = {
      {kNoonSecond, 11 * 3600 + 59 * 60 + 30, 30'000},
      {kNoonSecond, 11 * 3600 + 59 * 60 + 29.6, 30'000},
      {kNoonSecond, kNoonSecond, 0},
      {kNoonSecond, kNoonSecond + 1, kDay - 1000},
      {kEveningSecond, 20 * 3600 + 31 * 60, kDay - 60'000},
      {kEveningSecond, 0, kEveningSecond * 1000LL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now);
    EXPECT_EQ(DailyReminderDelayMs(c.target, c.now), c.delayMs);
  }
}

TEST_F(Reminders, SetNotifyReplacesTheTwoDailyReminders) {
  Start();
  SetNotify(*engine_);
  SetNotify(*engine_);
  const auto daily = Pending(LocalNotifications::kDailyFile);
  ASSERT_EQ(daily.size(), 2u);
  for (const Reminder& r : daily) {
    EXPECT_EQ(r.title, "Zorvane Challenge: Can you pass it ?");
    EXPECT_EQ(r.text, "Solve the Zorvane and complete all 240 levels");
    EXPECT_EQ(r.repeatMs, kDay);
    EXPECT_EQ(r.channel, "default");
    EXPECT_GE(r.dueMs, Now());
    EXPECT_LE(r.dueMs, Now() + kDay);
  }
  // The sum holds in either order of the two, and the next line rules out the same id twice.
  EXPECT_EQ(daily[0].id + daily[1].id, kNoonReminderId + kEveningReminderId);
  EXPECT_NE(daily[0].id, daily[1].id);
}

TEST(ReminderStore, KeepsItsRemindersAcrossRunsAndIgnoresADamagedFile) {
  test::TempDir dir;
  const auto file = dir / "reminders.json";
  {
    ReminderStore store(file);
    Reminder a;
    a.id = 1;
    a.text = "first";
    store.Send(a);
    a.text = "replaced";
    // The same id again: the new text takes the old entry's place, also in the order.
    store.Send(a);
    Reminder b;
    b.text = "second";
    store.Send(b);
  }
  const auto pending = ReminderStore(file).pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].text, "replaced");
  EXPECT_EQ(pending[1].text, "second");
  // Text that is not JSON, an object where a list belongs, entries of the wrong type, and a
  // complete entry with a negative dueMs of -5; in each case the store comes up empty and does not
  // throw.
  for (const char* damaged : {"not json", "{}", R"([{"id": "x"}, 5])",
                              R"([{"id":0,"dueMs":-5,"repeatMs":0,"title":"","text":"","data":"",)"
                              R"("smallIcon":"","largeIcon":"","color":[1,1,1,1],"sound":true,)"
                              R"("vibrate":false,"lights":false,"channel":""}])"}) {
    // The temporary stream empties the old file and closes at the end of the statement, so the
    // text is written out before the store reads it.
    std::ofstream(file) << damaged;
    EXPECT_TRUE(ReminderStore(file).pending().empty()) << damaged;
  }
}

}  // namespace
}  // namespace zv
