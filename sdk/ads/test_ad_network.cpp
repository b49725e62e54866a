/*
 * Imitates an ad network with a queue of timed answers. Load settles the outcome at once but parks
 * it in pending_; Tick, run from the engine's frame hooks, delivers what is due and then moves the
 * overlay on. Answers therefore do not arrive inside the call to Load.
 */
#include "sdk/ads/test_ad_network.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/launch_settings.hpp"

namespace zv::ads {

// Any other name, the empty one included, means a normal fill.
Fill ParseFill(const std::string& name) {
  if (name == "none") return Fill::kNone;
  if (name == "slow") return Fill::kSlow;
  return Fill::kFill;
}

TestAdNetwork::TestAdNetwork(Engine& engine, Fill fill)
    : engine_(engine), fill_(fill), overlay_(engine) {
  // Loads finish and the overlay counts down in every frame, the game's and the
  // background's alike.
  engine.AddPhaseHook(Engine::Phase::BeforeUpdate, [this] { Tick(); });
  engine.AddPhaseHook(Engine::Phase::WhilePaused, [this] { Tick(); });
}

TestAdNetwork& TestAdNetwork::Of(Engine& engine) {
  if (auto* network = engine.services().Find<TestAdNetwork>()) return *network;
  const auto* launch = engine.services().Find<LaunchSettings>();
  const Fill fill = launch ? ParseFill(launch->adFill) : Fill::kFill;
  return engine.services().Provide(std::make_shared<TestAdNetwork>(engine, fill));
}

// `done` runs before this returns, and again on a repeated call; only the log line is limited to
// the first.
void TestAdNetwork::Initialize(const std::function<void()>& done) {
  if (!initialized_) spdlog::info("test ads: initialized");
  initialized_ = true;
  if (done) done();
}

void TestAdNetwork::Load(const std::string& unitId, std::weak_ptr<const void> owner,
                         Answer answer) {
  // The delay and the outcome are fixed here, so SetFill affects later loads only. A load at 30.0
  // is due at 31.0, or at 42.0 when slow, and errors wait just as long.
  Pending p{Now() + (fill_ == Fill::kSlow ? kSlowFillSeconds : kFillSeconds), std::move(owner),
            std::nullopt, std::move(answer)};
  if (unitId.empty()) {
    p.error = AdError{"Invalid ad unit id."};
  } else if (fill_ == Fill::kNone) {
    p.error = AdError{"No fill."};
  }
  spdlog::debug("test ads: loading {}", unitId);
  pending_.push_back(std::move(p));
}

double TestAdNetwork::Now() const {
  return engine_.clock().realtimeSinceStartup();
}

void TestAdNetwork::Tick() {
  const double now = Now();
  // Due loads leave pending_ before any answer runs, because an answer may call Load and grow the
  // vector while it is being walked.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.owner.expired()) return true;
    if (p.due > now) return false;
    due.push_back(std::move(p));
    return true;
  });
  // The owner is checked again, since an earlier answer in this batch may have released it.
  for (Pending& p : due)
    if (!p.owner.expired()) p.answer(p.error);
  overlay_.Tick();
}

}  // namespace zv::ads
