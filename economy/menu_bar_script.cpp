/*
 * Sells the hint and the answer of the selected level and brings up the pop-ups that show them.
 * ShowHint and ShowAnswer both lead to Buy, which shows help already paid for, sends a player
 * short of coins to the shop, or charges the price and records the purchase. Display then creates
 * the pop-up or reuses the one made earlier, and has it load its text again. The remaining methods
 * pass button taps on to the shop, the animator or the scene loader.
 */
#include "economy/menu_bar_script.hpp"

#include "ads/ad_manager.hpp"
#include "economy/reveal_answer.hpp"
#include "economy/reveal_hint.hpp"
#include "economy/scene_panels.hpp"
#include "economy/wallet.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "services/coin_shop_manager.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

Ref<MenuBarScript> MenuBarScript::instance;

namespace {

// Goes through the PopUp component and leaves the object in place, so Display can show the same
// copy again. A pop-up that was never opened is a null reference and is skipped.
void Hide(const Ref<GameObject>& popUp) {
  if (!popUp) return;
  if (PopUp* pop = popUp->GetComponent<PopUp>()) pop->hide();
}

}  // namespace

// This record is separate from the stored one: help bought in an earlier run takes the free path
// in Buy and is not entered here again.
RunPurchases& MenuBarScript::Purchases(Engine& engine) {
  return PurchasesOfThisRun<MenuBarScript>(engine);
}

void MenuBarScript::Describe(FieldSet& f) {
  f.field("hintPrefab", &MenuBarScript::hintPrefab)
      .field("answerPrefab", &MenuBarScript::answerPrefab)
      .op("ShowHint", &MenuBarScript::ShowHint)
      .op("ShowAnswer", &MenuBarScript::ShowAnswer)
      .op("CloseHint", &MenuBarScript::CloseHint)
      .op("CloseAnswer", &MenuBarScript::CloseAnswer)
      .op("ShopCoins", &MenuBarScript::ShopCoins)
      .op("CloseShopCoins", &MenuBarScript::CloseShopCoins)
      .op("CloseMenuBar", &MenuBarScript::CloseMenuBar)
      .op("GoToHome", &MenuBarScript::GoToHome)
      .op("GoToLevels", &MenuBarScript::GoToLevels);
}

void MenuBarScript::Awake() {
  ClaimSceneInstance(instance, this);
  // Buy compares the price with the wallet's balance, so the wallet is set up before a tap can get
  // there.
  Wallet::EnsureInitialized(engine().services().prefs());
  Purchases(engine());
}

void MenuBarScript::ShowHint() {
  Buy(Help::kHint);
}

void MenuBarScript::ShowAnswer() {
  Buy(Help::kAnswer);
}

void MenuBarScript::Buy(Help help) {
  const bool hint = help == Help::kHint;
  const int level = SelectLevel::selectedLevel;
  const std::string key = hint ? keys::HintOpenLevel(level) : keys::AnswerOpenLevel(level);
  PrefsStore& prefs = engine().services().prefs();
  AdManager* ads = AdManager::Instance.get();
  // Called on both paths that end in a pop-up, but not on the way to the shop. Without an ad
  // manager the purchase goes on as usual.
  const auto requestNativeAd = [&] {
    if (!ads) return;
    if (hint) {
      ads->RequestHintNativeAd();
    } else {
      ads->RequestAnswerNativeAd();
    }
  };
  // A missing key reads as 0, which means not bought yet.
  if (prefs.GetInt(key, 0) == 1) {
    requestNativeAd();
    StartCoroutine(Display(help));
    return;
  }
  const int price = hint ? Wallet::kHintPrice : Wallet::kAnswerPrice;
  // The test is strict, so a balance exactly equal to the price is enough to buy.
  if (Wallet::Coins(engine()) < price) {
    StartCoroutine(CloseMenuOpenShop());
    return;
  }
  requestNativeAd();
  Wallet::Remove(engine(), price);
  RunPurchases& bought = Purchases(engine());
  if (hint) {
    bought.SetHint(level);
  } else {
    bought.SetAnswer(level);
  }
  // Set before the delayed pop-up is started, so a second tap during the delay finds the key and
  // is not charged again.
  prefs.SetInt(key, 1);
  StartCoroutine(Display(help));
}

Routine MenuBarScript::Display(Help help) {
  co_await WaitForSeconds{kPopUpDelay};
  const bool hint = help == Help::kHint;
  // A reference to the member, not a copy: the pop-up created on the next line is kept there for
  // later calls and for CloseHint or CloseAnswer.
  Ref<GameObject>& made = hint ? hintInstantiated : answerInstantiated;
  if (!made) made = PlaceOnSceneCanvas(engine(), hint ? hintPrefab : answerPrefab, {0, 0, 0});
  GameObject* popUp = made.get();
  if (!popUp) co_return;
  if (PopUp* pop = popUp->GetComponent<PopUp>()) pop->show();
  if (hint) {
    // A reused pop-up may still hold the text of the level it was last shown for, so the text is
    // reloaded each time it is shown.
    if (RevealHint* text = popUp->GetComponentInChildren<RevealHint>(true)) text->UpdateHint();
  } else if (RevealAnswer* text = popUp->GetComponentInChildren<RevealAnswer>(true)) {
    text->UpdateAnswer();
  }
}

// Not enough coins: nothing is charged, and the shop comes up a moment later.
// The purchase is not retried; the player taps again after earning coins.
Routine MenuBarScript::CloseMenuOpenShop() {
  co_await WaitForSeconds{kShopDelay};
  ShopCoins();
}

void MenuBarScript::CloseHint() {
  Hide(hintInstantiated);
}

void MenuBarScript::CloseAnswer() {
  Hide(answerInstantiated);
}

void MenuBarScript::ShopCoins() {
  if (CoinShopManager* shop = CoinShopManager::Instance.get()) shop->OpenShopPanel();
}

void MenuBarScript::CloseShopCoins() {
  if (CoinShopManager* shop = CoinShopManager::Instance.get()) shop->CloseShopMenuPanel();
}

void MenuBarScript::CloseMenuBar() {
  if (Animator* anim = GetComponent<Animator>()) anim->Play("menuBarAnim reverse");
}

void MenuBarScript::GoToHome() {
  SceneLoader::Go(engine(), "Main Menu");
}

void MenuBarScript::GoToLevels() {
  SceneLoader::Go(engine(), "Level Menu");
}

}  // namespace zv
