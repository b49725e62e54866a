/*
 * Redraws the bar's labels every frame from the stored balance and the selected level, and passes
 * the bar's buttons on to the wallet, the coin shop and the level menu. The coin operations do not
 * touch the label themselves: they change the store, and the next Refresh reads it back.
 */
#include "economy/top_panel_script.hpp"

#include <string>

#include "economy/menu_bar_script.hpp"
#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "services/coin_shop_manager.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/ui/click_sound.hpp"

namespace zv {

Ref<TopPanelScript> TopPanelScript::instance;

namespace {

constexpr int kTestCoins = 200;

}  // namespace

void TopPanelScript::Describe(FieldSet& f) {
  f.field("coinText", &TopPanelScript::coinText)
      .field("levelNumber", &TopPanelScript::levelNumber)
      .op("AddCoins", &TopPanelScript::AddCoins)
      .op("RemoveCoins", &TopPanelScript::RemoveCoins)
      .op("TestAddCoins", &TopPanelScript::TestAddCoins)
      .op("OpenShopCoin", &TopPanelScript::OpenShopCoin)
      .op("CloseShopCoins", &TopPanelScript::CloseShopCoins)
      .op("GoToLevels", &TopPanelScript::GoToLevels);
}

void TopPanelScript::Awake() {
  ClaimSceneInstance(instance, this);
  // This comes before the first Refresh so that a new install has its starting coins stored by the
  // time they are shown. Once the marker is in the store, the call changes nothing.
  Wallet::EnsureInitialized(engine().services().prefs());
  Refresh();
}

void TopPanelScript::Update() {
  Refresh();
}

void TopPanelScript::Refresh() {
  if (coinText) coinText->text = std::to_string(Wallet::Coins(engine()));
  // The position counts levels as the player meets them, whatever level the
  // order plays there.
  if (levelNumber) {
    // selectedLevel counts from 0, so the first level, 0, reads as 1 before the slash.
    levelNumber->text =
        std::to_string(SelectLevel::selectedLevel + 1) + "/" + std::to_string(keys::kLevelCount);
  }
}

void TopPanelScript::AddCoins(int newCoins) {
  Wallet::Add(engine(), newCoins);
}

void TopPanelScript::RemoveCoins(int removeCoins) {
  Wallet::Remove(engine(), removeCoins);
}

int TopPanelScript::GetCoins() {
  return Wallet::Coins(engine());
}

void TopPanelScript::TestAddCoins() {
  Wallet::Add(engine(), kTestCoins);
}

void TopPanelScript::OpenShopCoin() {
  PlayButtonClick();
  if (CoinShopManager* shop = CoinShopManager::Instance.get()) shop->OpenShopPanel();
}

void TopPanelScript::CloseShopCoins() {
  if (CoinShopManager* shop = CoinShopManager::Instance.get()) shop->CloseShopMenuPanel();
}

void TopPanelScript::GoToLevels() {
  PlayButtonClick();
  // A live menu bar handles the way out itself; without one the scene is loaded directly, so the
  // button still works.
  if (MenuBarScript* menu = MenuBarScript::instance.get()) {
    menu->GoToLevels();
  } else {
    SceneLoader::Go(engine(), "Level Menu");
  }
}

}  // namespace zv
