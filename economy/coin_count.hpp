#pragma once

#include <string>
#include <vector>

#include "economy/run_purchases.hpp"
#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// A panel that shows the hint and the answer of the level as pictures, each
// behind a lock until bought from the wallet at the usual prices. It keeps its
// purchases for this run only, apart from the menu bar's: the store's hint and
// answer keys neither unlock its pictures nor learn of its sales.
//
// Children of each display, by index: 1 is the lock; the answer display's 3 is
// its video button and 4 the one for the longer videos of `videoLevels`.
class CoinCount : public Component {
 public:
  static Ref<CoinCount> instance;

  Ref<GameObject> hintAnswerPanel;
  Ref<Image> hintDisplay, answerDisplay;
  Ref<GameObject> coinShopPanel;

  std::vector<PictureRef> sprites;
  std::vector<int> videoLevels;
  std::string URLLink;

  static RunPurchases& Purchases(Engine& engine);

  static void Describe(FieldSet& f);
  void Awake() override;
  void Start() override;

  void ShowPanel();
  void RevealHintNew();
  void RevealAnswerNew();
  void ClosePanel();
  void OpenUrl();
  void ShopCoins();
  void CloseShopCoins();

 private:
  void LoadPictures();
  void ShowPicture(Image* display, std::size_t index);
  void ShowLocked(Image* display);
  void ShowVideoButton();
};

}  // namespace zv
