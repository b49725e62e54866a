#pragma once

#include "economy/run_purchases.hpp"
#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The in-level menu bar. It sells the hint and the answer of the level on
// screen, owns the pop-ups that show them, and takes the player home or to the
// level menu. A purchase is remembered in the store under the level's
// player-facing index, so a bought hint or answer shows again for free.
class MenuBarScript : public Component {
 public:
  static Ref<MenuBarScript> instance;

  static constexpr float kPopUpDelay = 0.15f;
  static constexpr float kShopDelay = 0.5f;

  TemplateRef hintPrefab, answerPrefab;
  Ref<GameObject> hintInstantiated, answerInstantiated;

  // What was bought in this run of the app (`hintOpen`, `answerOpen`), read by
  // the level-complete panel.
  static RunPurchases& Purchases(Engine& engine);

  static void Describe(FieldSet& f);
  void Awake() override;

  void ShowHint();
  void ShowAnswer();
  void CloseHint();
  void CloseAnswer();
  void ShopCoins();
  void CloseShopCoins();
  void CloseMenuBar();
  void GoToHome();
  void GoToLevels();

 private:
  enum class Help { kHint, kAnswer };
  void Buy(Help help);
  Routine Display(Help help);
  Routine CloseMenuOpenShop();
};

}  // namespace zv
