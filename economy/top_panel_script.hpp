#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// The coin bar at the top of a level screen: the balance, the level position
// among the 240 and the buttons to the coin shop and the level menu. The
// balance itself is the `Wallet`'s; the bar only shows it, so a change made
// anywhere (a menu screen, a gift written to the store) shows in the next frame.
class TopPanelScript : public Component {
 public:
  static Ref<TopPanelScript> instance;

  Ref<Text> coinText;
  Ref<Text> levelNumber;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Update() override;

  void AddCoins(int newCoins);
  void RemoveCoins(int removeCoins);
  int GetCoins();
  void TestAddCoins();
  void OpenShopCoin();
  void CloseShopCoins();
  void GoToLevels();

 private:
  void Refresh();
};

}  // namespace zv
