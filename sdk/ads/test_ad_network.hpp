#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/ad_types.hpp"
#include "sdk/ads/full_screen_overlay.hpp"

namespace zv {
class Engine;
}

namespace zv::ads {

// Our stand-in for a mobile ad network: loads answer after a while on the real
// clock (which runs on while the game is in the background), with an ad or with
// "No fill." as the launch's fill setting says, and full-screen ads take over the
// screen through the overlay. One per engine, made on first use.
class TestAdNetwork {
 public:
  static constexpr double kFillSeconds = 1.0;
  static constexpr double kSlowFillSeconds = 12.0;

  TestAdNetwork(Engine& engine, Fill fill);
  TestAdNetwork(const TestAdNetwork&) = delete;
  TestAdNetwork& operator=(const TestAdNetwork&) = delete;

  // The engine's network, with the fill of its launch settings (fill when none).
  static TestAdNetwork& Of(Engine& engine);

  Engine& engine() const { return engine_; }
  Fill fill() const { return fill_; }
  void SetFill(Fill fill) { fill_ = fill; }
  FullScreenOverlay& overlay() { return overlay_; }

  // The SDK's start-up; `done` runs once it has finished.
  void Initialize(const std::function<void()>& done);
  bool initialized() const { return initialized_; }

  // Answers a load of `unitId` after the fill's delay: with no error when an ad
  // came, else with the reason. Nothing is answered once `owner` is gone.
  using Answer = std::function<void(const std::optional<AdError>&)>;
  void Load(const std::string& unitId, std::weak_ptr<const void> owner, Answer answer);

 private:
  struct Pending {
    double due;
    std::weak_ptr<const void> owner;
    std::optional<AdError> error;
    Answer answer;
  };
  void Tick();
  double Now() const;

  Engine& engine_;
  Fill fill_;
  FullScreenOverlay overlay_;
  bool initialized_ = false;
  std::vector<Pending> pending_;
};

}  // namespace zv::ads
