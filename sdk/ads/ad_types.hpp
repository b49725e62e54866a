#pragma once

#include <string>

namespace zv::ads {

// A request with nothing in it: the game never targets, adds keywords or extras.
struct AdRequest {};

struct AdError {
  std::string message;
};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

// How the test network answers loads: at once with an ad, never, or late.
enum class Fill { kFill, kNone, kSlow };

// "fill", "none" or "slow", as the command line spells it; anything else fills.
Fill ParseFill(const std::string& name);

// The network's published test unit ids, one per format. Loads with an empty
// unit id fail, as they do on a real network.
namespace test_ids {
inline constexpr const char* kApp = "zorvane-test-app";
inline constexpr const char* kBanner = "zorvane-test/banner";
inline constexpr const char* kInterstitial = "zorvane-test/interstitial";
inline constexpr const char* kRewarded = "zorvane-test/rewarded";
inline constexpr const char* kRewardedInterstitial = "zorvane-test/rewarded-interstitial";
inline constexpr const char* kNative = "zorvane-test/native";
}  // namespace test_ids

}  // namespace zv::ads
