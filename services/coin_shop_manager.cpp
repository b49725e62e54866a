/*
 * Opens the coin shop panel on the current scene's canvas and reuses it for as long as it exists.
 * The stored follow flag picks the variant: 0 gives the panel with follow offers, other values the
 * plain one. RewardFollow starts a delayed routine that sets this flag, pays the coins and closes
 * the panel, so the next opening swaps the offers away.
 */
#include "services/coin_shop_manager.hpp"

#include <spdlog/spdlog.h>

#include "ads/ad_manager.hpp"
#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "gameplay/scene_canvas.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

Ref<CoinShopManager> CoinShopManager::Instance;

namespace {

void Show(GameObject& panel) {
  // The last sibling is drawn over the others, so the panel covers whatever else is on the canvas.
  panel.SetAsLastSibling();
  if (PopUp* pop = panel.GetComponent<PopUp>()) {
    pop->show();
  } else {
    panel.SetActive(true);
  }
}

void Hide(GameObject& panel) {
  if (PopUp* pop = panel.GetComponent<PopUp>()) {
    pop->hide();
  } else {
    panel.SetActive(false);
  }
}

}  // namespace

void CoinShopManager::Describe(FieldSet& f) {
  f.field("shopMenuPanel", &CoinShopManager::shopMenuPanel)
      .field("shopMenuNoFollowPanel", &CoinShopManager::shopMenuNoFollowPanel)
      .op("OpenShopPanel", &CoinShopManager::OpenShopPanel)
      .op("CloseShopMenuPanel", &CoinShopManager::CloseShopMenuPanel);
}

void CoinShopManager::Awake() {
  ClaimPersistentInstance(Instance, this);
}

void CoinShopManager::OpenShopPanel() {
  if (AdManager* ads = AdManager::Instance.get(); ads && !ads->isRewardedAvailable()) {
    ads->RequestRewarded();
  }
  const int followed = engine().services().prefs().GetInt(keys::kFollowedInsta, 0);
  // The Ref is empty before the first opening and once the panel has gone with its scene; a new
  // panel is then made below.
  if (GameObject* panel = shopInstantiated.get()) {
    if (followed == 1 && shopMenuSelected) {
      // The reward is paid: the offers it came from make way for the plain panel.
      Hide(*panel);
      // If no plain panel can be made, `panel` still points at the old one, which is shown again.
      if (GameObject* plain = MakePanel(false)) panel = plain;
    }
    Show(*panel);
    return;
  }
  if (GameObject* panel = MakePanel(followed == 0)) Show(*panel);
}

GameObject* CoinShopManager::MakePanel(bool withFollowOffers) {
  const TemplateRef& prefab = withFollowOffers ? shopMenuPanel : shopMenuNoFollowPanel;
  GameObject* canvas = SceneCanvas(engine());
  if (!prefab || !canvas) {
    spdlog::error("coin shop: no {}", canvas ? "panel template" : "canvas in this scene");
    return nullptr;
  }
  GameObject* panel = engine().Instantiate(*prefab.prefab, canvas);
  shopInstantiated = panel;
  shopMenuSelected = withFollowOffers;
  return panel;
}

void CoinShopManager::CloseShopMenuPanel() {
  if (GameObject* panel = shopInstantiated.get()) Hide(*panel);
  if (AdManager* ads = AdManager::Instance.get()) ads->ShowBanner();
}

void CoinShopManager::RewardFollow() {
  StartCoroutine(FollowReward());
}

Routine CoinShopManager::FollowReward() {
  co_await WaitForSeconds{kFollowRewardDelay};
  PrefsStore& prefs = engine().services().prefs();
  // Tested after the wait, not before. Two taps within 1.3 seconds start two routines; the first
  // sets the flag and pays 150, and the second finds 1 and leaves without paying.
  if (prefs.GetInt(keys::kFollowedInsta, 0) != 0) co_return;
  prefs.SetInt(keys::kFollowedInsta, 1);
  Wallet::Add(engine(), kFollowReward);
  CloseShopMenuPanel();
}

}  // namespace zv
