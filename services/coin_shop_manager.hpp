#pragma once

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Opens and closes the coin shop panel of the current scene. One lives in the
// first scene for the whole run; `Instance` is empty in runs that never loaded it.
class CoinShopManager : public Component {
 public:
  static Ref<CoinShopManager> Instance;

  static constexpr int kFollowReward = 150;
  // From the tap on a follow button to the reward.
  static constexpr float kFollowRewardDelay = 1.3f;

  // Scene data: the panel with the follow offers, and the one without.
  TemplateRef shopMenuPanel;
  TemplateRef shopMenuNoFollowPanel;

  // Run-time state: the panel made in the current scene, and whether it is the
  // variant with the follow offers.
  Ref<GameObject> shopInstantiated;
  bool shopMenuSelected = false;

  static void Describe(FieldSet& f);
  void Awake() override;

  void OpenShopPanel();
  void CloseShopMenuPanel();

  // Pays the follow reward once per install, kFollowRewardDelay from now. It
  // runs here rather than on the panel so that closing the panel or leaving
  // the scene meanwhile does not lose it.
  void RewardFollow();

 private:
  GameObject* MakePanel(bool withFollowOffers);
  Routine FollowReward();
};

}  // namespace zv
