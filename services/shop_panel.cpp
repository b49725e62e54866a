/*
 * Runs the follow offers of the shop panel. Awake turns off the buttons whose follow is already
 * stored in the preferences. FollowInsta and FollowFB both go through Follow, which opens the app
 * link and starts a coroutine that opens the web link later if leftApp is still false.
 * OnApplicationPause sets that flag, so it links the platform's pause event to the waiting
 * coroutine.
 */
#include "services/shop_panel.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/open_url.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "services/coin_shop_manager.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/ui/click_sound.hpp"

namespace zv {
namespace {

void Disable(const Ref<GameObject>& object) {
  if (!object) return;
  if (Button* button = object->GetComponent<Button>()) button->interactable = false;
}

}  // namespace

void ShopPanel::Describe(FieldSet& f) {
  PanelPopUp::Describe(f);
  f.field("followInstaButton", &ShopPanel::followInstaButton)
      .field("followFbButton", &ShopPanel::followFbButton)
      .field("instaAppLink", &ShopPanel::instaAppLink)
      .field("instaWebLink", &ShopPanel::instaWebLink)
      .field("fbAppLink", &ShopPanel::fbAppLink)
      .field("fbWebLink", &ShopPanel::fbWebLink)
      .op("FollowInsta", &ShopPanel::FollowInsta)
      .op("FollowFB", &ShopPanel::FollowFB)
      .op("CloseShopPanel", &ShopPanel::CloseShopPanel);
}

void ShopPanel::Awake() {
  const PrefsStore& prefs = engine().services().prefs();
  // Only the presence of the key counts here, not its value.
  if (prefs.HasKey(keys::kFollowedInsta)) Disable(followInstaButton);
  if (prefs.HasKey(keys::kFollowedFb)) Disable(followFbButton);
}

void ShopPanel::OnApplicationPause(bool) {
  leftApp = true;
}

void ShopPanel::FollowInsta() {
  Follow(followInstaButton, instaAppLink, instaWebLink);
}

void ShopPanel::FollowFB() {
  engine().services().prefs().SetInt(keys::kFollowedFb, 1);
  Follow(followFbButton, fbAppLink, fbWebLink);
}

void ShopPanel::Follow(const Ref<GameObject>& button, const std::string& appLink,
                       const std::string& webLink) {
  // Cleared before the link is opened, so that an earlier pause is not taken for this link's
  // success.
  leftApp = false;
  Disable(button);
  OpenURL(engine(), appLink);
  StartCoroutine(OpenWebUnlessLeft(webLink));
  // The reward call does not wait for the outcome of the links; it is made while the coroutine is
  // still in its wait.
  if (CoinShopManager* shop = CoinShopManager::Instance.get()) shop->RewardFollow();
}

// An app link that opened the network's app sent the game to the background;
// one that did not leaves it in front, and the web page is the way left.
Routine ShopPanel::OpenWebUnlessLeft(std::string webLink) {
  // webLink is a by-value parameter, so the coroutine keeps its own copy across this wait.
  co_await WaitForSeconds{kAppLinkWait};
  if (leftApp) {
    // The pause has been used up as the answer for this follow, and the web page is not opened.
    leftApp = false;
    co_return;
  }
  OpenURL(engine(), webLink);
}

void ShopPanel::CloseShopPanel() {
  PlayButtonClick();
  hide();
}

}  // namespace zv
