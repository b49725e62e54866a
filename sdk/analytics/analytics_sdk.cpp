/*
 * Records analytics calls as JSON lines in the data folder. The setters and LogEvent all end in
 * Record, which stamps the time and appends to the log. The two Async calls return a pending
 * request at once and leave a job in later_ to complete it on a later frame, which gives the
 * caller time to attach a continuation.
 */
#include "sdk/analytics/analytics_sdk.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <random>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/files/atomic_file.hpp"

namespace zv::analytics {
namespace {

constexpr std::size_t kInstanceIdLength = 32;

// Exactly 32 lowercase hex digits; a cut-off file or uppercase digits count as no id.
bool IsInstanceId(const std::string& id) {
  return id.size() == kInstanceIdLength && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// 32 digits of 4 bits each make 128 random bits, enough that two installations are not expected to
// share an id.
std::string NewInstanceId() {
  std::random_device device;
  std::string id(kInstanceIdLength, '0');
  for (char& c : id) c = "0123456789abcdef"[device() % 16];
  return id;
}

}  // namespace

const char* ToString(DependencyStatus status) {
  return status == DependencyStatus::kAvailable ? "Available" : "UnavailableOther";
}

// The log path is built from the member because the parameter has been moved from by then;
// dataDir_ must stay declared before log_, as members are initialized in that order.
AnalyticsSdk::AnalyticsSdk(Engine& engine, std::filesystem::path dataDir)
    : engine_(engine), dataDir_(std::move(dataDir)), log_(dataDir_ / kLogFile), later_(engine) {}

AnalyticsSdk& AnalyticsSdk::Of(Engine& engine) {
  if (auto* sdk = engine.services().Find<AnalyticsSdk>()) return *sdk;
  return engine.services().Provide(std::make_shared<AnalyticsSdk>(engine, engine.config().dataDir));
}

Request<DependencyStatus> AnalyticsSdk::CheckAndFixDependenciesAsync() {
  auto request = NewRequest<DependencyStatus>();
  // The job shares ownership of the request, so it can complete even if the caller kept no copy.
  // Writability is read when the job runs, not at the call.
  later_.Post([this, request] {
    request->Complete(log_.writable() ? DependencyStatus::kAvailable
                                      : DependencyStatus::kUnavailableOther);
  });
  return request;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  // The switch is recorded whether on or off; it silences LogEvent alone, while properties and
  // settings are still written.
  collectionEnabled_ = enabled;
  Record({{"setting", "analytics_collection_enabled"}, {"value", enabled}});
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  Record({{"user_property", name}, {"value", value}});
}

void AnalyticsSdk::SetUserId(const std::string& id) {
  Record({{"setting", "user_id"}, {"value", id}});
}

void AnalyticsSdk::SetSessionTimeoutDuration(std::chrono::seconds timeout) {
  Record({{"setting", "session_timeout_seconds"}, {"value", timeout.count()}});
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!collectionEnabled_) return;
  // Made an object up front, so an event without parameters logs {} and not null. Values keep
  // their own type, a number 3 staying apart from the text "3", and of two parameters with one
  // name the last wins.
  nlohmann::json params = nlohmann::json::object();
  for (const Parameter& p : parameters)
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  Record({{"event", name}, {"params", std::move(params)}});
}

Request<std::string> AnalyticsSdk::GetAnalyticsInstanceIdAsync() {
  auto request = NewRequest<std::string>();
  later_.Post([this, request] { request->Complete(InstanceId()); });
  return request;
}

std::string AnalyticsSdk::InstanceId() {
  const auto path = dataDir_ / kInstanceIdFile;
  std::string id;
  if (const auto bytes = ReadFileBytes(path, kInstanceIdLength)) {
    id.append(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  }
  // A missing file leaves the id empty, which fails this check too, so first use and a damaged
  // file both lead to a new id.
  if (!IsInstanceId(id)) {
    id = NewInstanceId();
    WriteFileAtomically(path,
                        std::span(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()));
  }
  return id;
}

void AnalyticsSdk::Record(nlohmann::json line) {
  line["t"] = engine_.clock().realtimeSinceStartup();
  log_.Append(line);
}

}  // namespace zv::analytics
