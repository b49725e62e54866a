/*
 * Brings in push messages from the launch settings and an inbox folder and hands them to one
 * listener. Each frame Poll collects new texts through Arrive, which parses, logs and holds them,
 * then empties held_ into the listener if there is one. Subscriptions and settings only add lines
 * to the log file that AnalyticsSdk also uses, and requests are answered through the loop queue.
 */
#include "sdk/analytics/messaging.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/launch_settings.hpp"
#include "sdk/analytics/analytics_sdk.hpp"

namespace zv::analytics {
namespace {

constexpr std::size_t kMaxTopicLength = 900;

// ASCII only, 1 to 900 characters: "news-1.2" passes, while "news/today" and an empty name fail.
bool IsTopicName(const std::string& topic) {
  return !topic.empty() && topic.size() <= kMaxTopicLength &&
         std::all_of(topic.begin(), topic.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_' || c == '.' || c == '~' || c == '%';
         });
}

// Absent or empty fields are left out, but "data" is written even when empty, so readers of the
// log can count on it.
nlohmann::json ToJson(const PushMessage& m) {
  nlohmann::json j = nlohmann::json::object();
  if (m.notification)
    j["notification"] = {{"title", m.notification->title}, {"body", m.notification->body}};
  if (!m.from.empty()) j["from"] = m.from;
  if (!m.link.empty()) j["link"] = m.link;
  nlohmann::json data = nlohmann::json::object();
  for (const auto& [key, value] : m.data) data[key] = value;
  j["data"] = std::move(data);
  return j;
}

}  // namespace

Messaging::Messaging(Engine& engine, const std::filesystem::path& dataDir,
                     std::string launchMessage)
    : engine_(engine),
      log_(dataDir / AnalyticsSdk::kLogFile),
      later_(engine),
      inbox_(dataDir / kInboxFolder),
      launchMessage_(std::move(launchMessage)) {
  // The hook may outlive this object; alive_ has then expired and `this` is not touched.
  engine.AddPhaseHook(Engine::Phase::BeforeUpdate, [this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) Poll();
  });
}

Messaging& Messaging::Of(Engine& engine) {
  if (auto* messaging = engine.services().Find<Messaging>()) return *messaging;
  const auto* launch = engine.services().Find<LaunchSettings>();
  return engine.services().Provide(std::make_shared<Messaging>(
      engine, engine.config().dataDir, launch ? launch->push : std::string()));
}

void Messaging::SetMessageListener(Listener listener) {
  listener_ = std::move(listener);
}

Request<> Messaging::SubscribeAsync(const std::string& topic) {
  auto request = NewRequest();
  // The topic is copied, as the job runs after the caller's string may be gone. It is checked
  // inside the job, so a bad name comes back as a failed request like any other late answer, and
  // leaves no line in the log.
  later_.Post([this, request, topic] {
    if (!IsTopicName(topic)) {
      request->Fail({{kInvalidTopicName, "invalid topic name"}});
      return;
    }
    Record({{"subscribe", topic}});
    request->Complete({});
  });
  return request;
}

Request<> Messaging::RequestPermissionAsync() {
  auto request = NewRequest();
  // Completes without asking anyone; there is no refusal to handle.
  later_.Post([request] { request->Complete({}); });
  return request;
}

void Messaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
  tokenOnInit_ = enabled;
  Record({{"setting", "token_registration_on_init_enabled"}, {"value", enabled}});
}

void Messaging::Poll() {
  if (!launchTaken_) {
    // The launch message is taken once, on the first poll, and is logged and held even if no
    // listener is set yet.
    launchTaken_ = true;
    if (!launchMessage_.empty()) Arrive("launch", "", launchMessage_);
  }
  const double now = engine_.clock().unscaledTime();
  if (now >= nextPoll_) {
    // Counted from now rather than from the missed time, so a long stall is followed by one look
    // at the inbox, not a burst of them.
    nextPoll_ = now + kInboxPollSeconds;
    for (const auto& dropped : inbox_.Take()) Arrive("inbox", dropped.name, dropped.text);
  }
  // Without a listener the messages stay in held_ and are delivered, oldest first, on the first
  // poll after one is set.
  if (!listener_) return;
  while (!held_.empty()) {
    // Moved out and popped before the call, so the queue no longer contains the message while the
    // listener runs.
    const PushMessage message = std::move(held_.front());
    held_.pop_front();
    listener_(message);
  }
}

void Messaging::Arrive(const std::string& source, const std::string& file,
                       const std::optional<std::string>& text) {
  nlohmann::json line = {{"source", source}};
  if (!file.empty()) line["file"] = file;
  std::vector<std::string> problems;
  // No text means the file could not be read; text that does not parse is the other refusal, and
  // the log line tells them apart. Problems found in a message that does parse are only reported.
  const auto message = text ? ParsePushMessage(*text, &problems) : std::nullopt;
  if (!message) {
    line["push_rejected"] = text ? "not a message object, or too large" : "not a readable file";
    spdlog::warn("push message from {} refused", source);
    Record(std::move(line));
    return;
  }
  // Taken as far as it could be read, and said so, so that a sender's mistake
  // is found in the log rather than guessed at.
  for (const auto& problem : problems)
    spdlog::warn("push message from {}: {}", source, LogSafe(problem));
  if (!problems.empty()) line["push_problems"] = problems;
  line["push"] = ToJson(*message);
  Record(std::move(line));
  // When full, the oldest message makes room, so the newest kMaxHeld are kept. The dropped one is
  // already in the log, since Record runs first.
  if (held_.size() == kMaxHeld) held_.pop_front();
  held_.push_back(*message);
}

void Messaging::Record(nlohmann::json line) {
  line["t"] = engine_.clock().realtimeSinceStartup();
  log_.Append(line);
}

}  // namespace zv::analytics
