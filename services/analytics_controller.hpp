#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "sdk/analytics/async_result.hpp"

namespace zv {

namespace analytics {
struct PushMessage;
}

// The game's one link to the analytics and push-messaging service, alive for
// the whole run: one operation per analytics event, the topic subscription and
// the push messages, and the return reminders, scheduled at every departure and
// credited when one brings the player back.
class AnalyticsController : public Component {
 public:
  static Ref<AnalyticsController> instance;
  static constexpr const char* kUserId = "uber_user_510";
  static constexpr const char* kSignUpMethod = "Google";
  static constexpr int kSessionTimeoutMinutes = 30;

  std::string topic = "TestTopic";

  static void Describe(FieldSet& f);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void AnalyticsLogin();
  // The player-facing level number, 1-based.
  void AnalyticsLevelStarted(int level);
  // The played level of the level being opened, 0-based; milestones send a
  // second event of their own.
  void AnalyticsLevelUp(int level);
  void AnalyticsRewardedNotLoaded(int level);
  void AnalyticsChallengeCompleted(int level);
  void NotificationClicked();
  void HintNotificationClicked();
  void MoreGamesClicked();
  void AnalyticsProgress();
  void AnalyticsScore();
  void AnalyticsGroupJoin();
  void AnalycticsNotificationData(const std::string& time);

  analytics::Request<std::string> DisplayAnalyticsInstanceId();
  void ToggleTokenOnInit();
  void ScheduleNotifications();

  static bool IsLevelUpMilestone(int level);

 private:
  void Initialize();
  void OnMessageReceived(const analytics::PushMessage& message);
  void CheckTappedReminder();
  void ShowUpdateNoticeWhenReady();
  void RequestInstanceIdFromScene() { DisplayAnalyticsInstanceId(); }

  bool updateNoticeWanted_ = false;
  bool mainMenuRequested_ = false;
};

}  // namespace zv
