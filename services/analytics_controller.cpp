/*
 * Sends the game's analytics events, listens for push messages and looks after the return
 * reminders. Start checks the SDK's dependencies, and an available result leads to Initialize,
 * which sets the user data, registers the message listener and subscribes to the topic. A push
 * carrying the update key only raises a flag; Update later moves the player to the main menu and
 * shows the notice there. Pausing schedules the return reminders, while starting and resuming look
 * for one that was tapped. The event methods all go out through Send.
 */
#include "services/analytics_controller.hpp"

#include <spdlog/spdlog.h>

#include <chrono>

#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "sdk/analytics/analytics_names.hpp"
#include "sdk/analytics/analytics_sdk.hpp"
#include "sdk/analytics/messaging.hpp"
#include "sdk/notifications/local_notifications.hpp"
#include "services/notifications_return.hpp"
#include "shell/main_menu/select_option.hpp"
#include "shell/scene_flow/scene_loader.hpp"

namespace zv {
namespace {

using analytics::LogSafe;
using analytics::Parameter;

constexpr const char* kMainMenu = "Main Menu";
constexpr const char* kUpdateKey = "update";
constexpr std::int64_t kScore = 42;
constexpr const char* kGroupId = "spoon_welders";
// The value the progress event has always sent: a single-precision 0.4.
constexpr double kProgressPercent = static_cast<double>(0.4f);

analytics::AnalyticsSdk& Sdk(Engine& engine) {
  return analytics::AnalyticsSdk::Of(engine);
}

// The caller names the first parameter, because AnalyticsLevelUp uses a different key for its
// milestone event. Level 12 gives the number 12 under that name and the text "level_12" as the
// level name.
std::vector<Parameter> LevelParameters(int level, const char* levelName) {
  return {{levelName, std::int64_t{level}},
          {analytics::kParameterLevelName, "level_" + std::to_string(level)}};
}

void Send(Engine& engine, const std::string& name, const std::vector<Parameter>& parameters = {}) {
  spdlog::debug("analytics: {}", name);
  Sdk(engine).LogEvent(name, parameters);
}

// Shared by requests of different result types, since only the status and errors are read. A
// faulted result can carry several errors, and one without a code is logged by its message alone.
// A pending result logs nothing.
template <class T>
void LogOutcome(const char* name, const analytics::AsyncResult<T>& result) {
  using Status = typename analytics::AsyncResult<T>::Status;
  switch (result.status()) {
    case Status::kCanceled:
      spdlog::info("{} canceled.", name);
      break;
    case Status::kFaulted:
      spdlog::info("{} encounted an error.", name);
      for (const auto& e : result.errors()) {
        if (e.code) {
          spdlog::info("Error.{}: {}", *e.code, e.message);
        } else {
          spdlog::info("{}", e.message);
        }
      }
      break;
    case Status::kCompleted:
      spdlog::info("{} completed", name);
      break;
    case Status::kPending:
      break;
  }
}

}  // namespace

Ref<AnalyticsController> AnalyticsController::instance;

// DisplayAnalyticsInstanceId is registered through RequestInstanceIdFromScene, which discards the
// returned request.
void AnalyticsController::Describe(FieldSet& f) {
  f.field("topic", &AnalyticsController::topic)
      .op("MoreGamesClicked", &AnalyticsController::MoreGamesClicked)
      .op("AnalyticsProgress", &AnalyticsController::AnalyticsProgress)
      .op("AnalyticsScore", &AnalyticsController::AnalyticsScore)
      .op("AnalyticsGroupJoin", &AnalyticsController::AnalyticsGroupJoin)
      .op("AnalycticsNotificationData", &AnalyticsController::AnalycticsNotificationData)
      .op("DisplayAnalyticsInstanceId", &AnalyticsController::RequestInstanceIdFromScene)
      .op("ToggleTokenOnInit", &AnalyticsController::ToggleTokenOnInit)
      .op("ScheduleNotifications", &AnalyticsController::ScheduleNotifications);
}

void AnalyticsController::Awake() {
  // A component that fails the claim leaves before touching the services. Start and
  // OnApplicationPause test `instance` again, so such a copy does no work there either.
  if (!ClaimPersistentInstance(instance, this)) return;
  // Made here, outside the frame hooks the services add for themselves.
  Sdk(engine());
  analytics::Messaging::Of(engine());
  notifications::LocalNotifications::Of(engine());
}

void AnalyticsController::Start() {
  if (instance.get() != this) return;
  // The check can finish after this component is gone, so the callback holds a Ref and tests it
  // rather than capturing `this`.
  Ref<AnalyticsController> self(this);
  Sdk(engine()).CheckAndFixDependenciesAsync()->Then([self](const auto& check) {
    AnalyticsController* controller = self.get();
    if (!controller) return;
    if (check.value() == analytics::DependencyStatus::kAvailable) {
      controller->Initialize();
    } else {
      spdlog::error("Could not resolve all analytics dependencies: {}",
                    analytics::ToString(check.value()));
    }
  });
  // Kept outside the callback, so a tapped reminder's gift is credited even when the analytics
  // dependencies cannot be resolved.
  CheckTappedReminder();
}

void AnalyticsController::Initialize() {
  analytics::AnalyticsSdk& sdk = Sdk(engine());
  sdk.SetAnalyticsCollectionEnabled(true);
  sdk.SetUserProperty(analytics::kUserPropertySignUpMethod, kSignUpMethod);
  sdk.SetUserId(kUserId);
  sdk.SetSessionTimeoutDuration(std::chrono::minutes(kSessionTimeoutMinutes));
  analytics::Messaging& messaging = analytics::Messaging::Of(engine());
  Ref<AnalyticsController> self(this);
  // Set before the topic subscription below, so that a message arriving because of it already has
  // a receiver.
  messaging.SetMessageListener([self](const analytics::PushMessage& message) {
    if (AnalyticsController* controller = self.get()) controller->OnMessageReceived(message);
  });
  // Neither this request nor the permission request is waited for: their outcomes are only logged,
  // and the login event goes out regardless.
  messaging.SubscribeAsync(topic)->Then([](const auto& r) { LogOutcome("SubscribeAsync", r); });
  messaging.RequestPermissionAsync()->Then(
      [](const auto& r) { LogOutcome("RequestPermissionAsync", r); });
  AnalyticsLogin();
}

void AnalyticsController::Update() {
  // Runs on a duplicate component too, but there the flag stays false: only the listener set in
  // Initialize raises it, and a duplicate never gets that far.
  ShowUpdateNoticeWhenReady();
}

void AnalyticsController::OnApplicationPause(bool paused) {
  // Without this test a second copy would schedule the reminders again on leaving and look for a
  // tapped one again on return.
  if (instance.get() != this) return;
  if (paused) {
    ScheduleNotifications();
  } else {
    CheckTappedReminder();
  }
}

void AnalyticsController::OnMessageReceived(const analytics::PushMessage& message) {
  spdlog::info("Received a new message");
  if (message.notification) {
    spdlog::info("title: {}", LogSafe(message.notification->title));
    spdlog::info("body: {}", LogSafe(message.notification->body));
  }
  if (!message.from.empty()) spdlog::info("from: {}", LogSafe(message.from));
  if (!message.link.empty()) spdlog::info("link: {}", LogSafe(message.link));
  for (const auto& [key, value] : message.data) {
    spdlog::info("data: {}: {}", LogSafe(key), LogSafe(value));
    // Only the presence of the key counts; its value is just logged. Clearing mainMenuRequested_
    // starts the sequence over, so an update push that arrives after the menu was requested makes
    // ShowUpdateNoticeWhenReady request it again.
    if (key == kUpdateKey) {
      updateNoticeWanted_ = true;
      mainMenuRequested_ = false;
    }
  }
}

// The main menu is loaded once the first scene has handed over (the intro's own
// move to the level would otherwise replace it), and its notice shown once it is
// there. If something else was loaded instead, the notice is dropped.
void AnalyticsController::ShowUpdateNoticeWhenReady() {
  // Nothing is decided while a load is pending, because the active scene is then about to be
  // replaced.
  if (!updateNoticeWanted_ || engine().loadPending()) return;
  const std::string& scene = engine().activeScene().name();
  if (!mainMenuRequested_) {
    if (scene == engine().SceneNameAt(0)) return;
    // The menu is requested even if it is already the active scene. The return ends this call, and
    // a later one that finds no load pending judges where the player ended up.
    mainMenuRequested_ = true;
    SceneLoader::Go(engine(), kMainMenu);
    return;
  }
  // Lowered before the outcome is known, so one push leads to one attempt, shown or dropped.
  // Showing it needs both the right scene and a live SelectOption.
  updateNoticeWanted_ = false;
  if (scene == kMainMenu && SelectOption::instance) {
    SelectOption::instance->ShowNotificationUpdatePanel();
  } else {
    spdlog::info("update notice dropped: '{}' was loaded instead of the main menu", scene);
  }
}

// The data is the string that ReturnReminders attached: "coins" adds kFreeCoinsGift, 100 coins,
// and sends the hint event, while anything else, such as "notify", only sends the plain click
// event.
void AnalyticsController::CheckTappedReminder() {
  const auto data = notifications::LocalNotifications::Of(engine()).TakeTappedData();
  if (!data) return;
  if (*data == kFreeCoinsData) {
    // The first-run balance is laid down first, so that it cannot later replace the gift.
    Wallet::EnsureInitialized(engine().services().prefs());
    Wallet::Add(engine(), kFreeCoinsGift);
    HintNotificationClicked();
  } else {
    NotificationClicked();
  }
}

void AnalyticsController::ScheduleNotifications() {
  ScheduleReturnReminders(engine());
}

// Milestones thin out as levels rise: 7 counts, 12 does not, 15 does, 60 does, 65 does not, and
// from 100 on none do. Everything up to 10 passes, 0 included.
bool AnalyticsController::IsLevelUpMilestone(int level) {
  if (level <= 10) return true;
  if (level <= 49) return level % 5 == 0;
  if (level <= 99) return level % 10 == 0;
  return false;
}

void AnalyticsController::AnalyticsLogin() {
  Send(engine(), analytics::kEventLogin);
}

void AnalyticsController::AnalyticsLevelStarted(int level) {
  Send(engine(), analytics::kEventLevelStart, LevelParameters(level, analytics::kParameterLevel));
}

void AnalyticsController::AnalyticsLevelUp(int level) {
  Send(engine(), analytics::kEventLevelUp, LevelParameters(level, analytics::kParameterLevel));
  // Level 15 sends the ordinary event and then a second one whose name ends in "_15"; level 12
  // sends only the first.
  if (IsLevelUpMilestone(level)) {
    Send(engine(), std::string(analytics::kEventLevelUp) + "_" + std::to_string(level),
         LevelParameters(level, "level"));
  }
}

void AnalyticsController::AnalyticsRewardedNotLoaded(int level) {
  Send(engine(), "rewarded_not_loaded", LevelParameters(level, analytics::kParameterLevel));
}

void AnalyticsController::AnalyticsChallengeCompleted(int level) {
  Send(engine(), "Challenge_Completed", LevelParameters(level, analytics::kParameterLevel));
}

void AnalyticsController::NotificationClicked() {
  Send(engine(), "notification_clicked", {{"clicked", 1.0}});
}

void AnalyticsController::HintNotificationClicked() {
  Send(engine(), "hint_notification_clicked", {{"clicked", 1.0}});
}

void AnalyticsController::MoreGamesClicked() {
  Send(engine(), "More_Games_clicked", {{"clicked", 1.0}});
}

void AnalyticsController::AnalyticsProgress() {
  Send(engine(), "progress", {{"percent", kProgressPercent}});
}

void AnalyticsController::AnalyticsScore() {
  Send(engine(), analytics::kEventPostScore, {{analytics::kParameterScore, kScore}});
}

void AnalyticsController::AnalyticsGroupJoin() {
  Send(engine(), analytics::kEventJoinGroup,
       {{analytics::kParameterGroupId, std::string(kGroupId)}});
}

void AnalyticsController::AnalycticsNotificationData(const std::string& time) {
  Send(engine(), "NotificationData", {{"notificationData", time}});
}

// The logging callback is attached to the same request that is returned, so a caller can add its
// own. Its last branch reads the value, which relies on Then running only once the request has
// finished.
analytics::Request<std::string> AnalyticsController::DisplayAnalyticsInstanceId() {
  auto request = Sdk(engine()).GetAnalyticsInstanceIdAsync();
  request->Then([](const auto& r) {
    using Status = analytics::AsyncResult<std::string>::Status;
    if (r.status() == Status::kCanceled) {
      spdlog::info("App instance ID fetch was canceled.");
    } else if (r.status() == Status::kFaulted) {
      spdlog::info("Encounted an errosr fetching app instance ID {}",
                   r.errors().empty() ? std::string() : r.errors().front().message);
    } else {
      spdlog::info("App instance ID: {}", r.value());
    }
  });
  return request;
}

void AnalyticsController::ToggleTokenOnInit() {
  analytics::Messaging& messaging = analytics::Messaging::Of(engine());
  const bool enabled = !messaging.tokenRegistrationOnInitEnabled();
  messaging.SetTokenRegistrationOnInitEnabled(enabled);
  spdlog::info("Set TokenRegistrationOnInitEnabled to {}", enabled);
}

}  // namespace zv
