#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "sdk/analytics/async_result.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/analytics/loop_queue.hpp"

namespace zv {
class Engine;
}

namespace zv::analytics {

using ParameterValue = std::variant<std::int64_t, double, std::string>;
struct Parameter {
  std::string name;
  ParameterValue value;
};

enum class DependencyStatus { kAvailable, kUnavailableOther };
const char* ToString(DependencyStatus status);

// Our stand-in for the analytics service. Nothing leaves the machine: every
// event, user property and setting is appended to "analytics.jsonl" in the
// data folder. Requests finish on the main loop at the next frame.
class AnalyticsSdk {
 public:
  static constexpr const char* kLogFile = "analytics.jsonl";
  static constexpr const char* kInstanceIdFile = "analytics_instance_id";

  AnalyticsSdk(Engine& engine, std::filesystem::path dataDir);
  // The one service of this engine, made on first use.
  static AnalyticsSdk& Of(Engine& engine);

  // Available when the debug view can be written.
  Request<DependencyStatus> CheckAndFixDependenciesAsync();
  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetUserProperty(const std::string& name, const std::string& value);
  void SetUserId(const std::string& id);
  void SetSessionTimeoutDuration(std::chrono::seconds timeout);
  // Dropped while collection is off.
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});
  // This installation's id, made on first request and kept in the data folder.
  Request<std::string> GetAnalyticsInstanceIdAsync();

  const std::filesystem::path& logPath() const { return log_.path(); }

 private:
  void Record(nlohmann::json line);
  std::string InstanceId();

  Engine& engine_;
  std::filesystem::path dataDir_;
  EventLog log_;
  LoopQueue later_;
  bool collectionEnabled_ = true;
};

}  // namespace zv::analytics
