#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "sdk/analytics/async_result.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/analytics/loop_queue.hpp"
#include "sdk/analytics/push_inbox.hpp"
#include "sdk/analytics/push_message.hpp"

namespace zv {
class Engine;
}

namespace zv::analytics {

// Our stand-in for the push-messaging service. Messages come from the launch
// option (--push) and from files dropped in the "push_inbox" folder of the
// data folder, read at the first frame and then once a second of real time.
// Every arrival is recorded in the analytics debug view; messages wait for a
// listener and are then handed to it on the main loop.
class Messaging {
 public:
  static constexpr const char* kInboxFolder = "push_inbox";
  static constexpr double kInboxPollSeconds = 1.0;
  // Messages kept for a listener that has not come; older ones are dropped.
  static constexpr std::size_t kMaxHeld = 64;
  enum ErrorCode { kInvalidTopicName = 1 };

  Messaging(Engine& engine, const std::filesystem::path& dataDir, std::string launchMessage);
  // The one service of this engine, made on first use, with the launch message
  // of the run's settings.
  static Messaging& Of(Engine& engine);

  using Listener = std::function<void(const PushMessage&)>;
  void SetMessageListener(Listener listener);
  // Fails for a name the service would refuse: 1 to 900 of A-Z a-z 0-9 - _ . ~ %.
  Request<> SubscribeAsync(const std::string& topic);
  // The desktop shows notifications without asking, so this always completes.
  Request<> RequestPermissionAsync();
  bool tokenRegistrationOnInitEnabled() const { return tokenOnInit_; }
  void SetTokenRegistrationOnInitEnabled(bool enabled);

 private:
  void Poll();
  void Arrive(const std::string& source, const std::string& file,
              const std::optional<std::string>& text);
  void Record(nlohmann::json line);

  Engine& engine_;
  EventLog log_;
  LoopQueue later_;
  PushInbox inbox_;
  std::string launchMessage_;
  bool launchTaken_ = false;
  double nextPoll_ = 0;
  std::deque<PushMessage> held_;
  Listener listener_;
  bool tokenOnInit_ = true;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zv::analytics
