/*
 * Fills the component registry with the ten panel, reward and rating components, each under a
 * string name.
 */
#include "economy/panel_components.hpp"

#include "economy/challenge_panel.hpp"
#include "economy/game_intro.hpp"
#include "economy/level_up_panel.hpp"
#include "economy/rate_app_controller.hpp"
#include "economy/rate_controller.hpp"
#include "economy/rate_entry.hpp"
#include "economy/reward_controller.hpp"
#include "economy/reward_handler.hpp"
#include "economy/reward_panel.hpp"
#include "economy/rewarded_interstitial_popup.hpp"
#include "engine/core/registry.hpp"

namespace zv {

// Each string is a lookup key that the compiler does not check against the class beside it.
// Renaming a class leaves its key as it was, and anything that looks a component up by name
// depends on that key staying the same.
void RegisterEconomyPanelComponents(ComponentRegistry& r) {
  r.Register<LevelUpPanel>("LevelUpPanel");
  r.Register<ChallengePanel>("ChallengePanel");
  r.Register<GameIntro>("GameIntro");
  r.Register<RewardController>("RewardController");
  r.Register<RewardPanel>("RewardPanel");
  r.Register<RewardedInterstitialPopup>("RewardedInterstitialPopup");
  r.Register<RewardHandler>("RewardHandler");
  r.Register<RateController>("RateController");
  r.Register<RateAppController>("RateAppController");
  r.Register<RateEntry>("RateEntry");
}

}  // namespace zv
