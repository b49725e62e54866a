/*
 * Sells and shows the hint and answer pictures of the level on screen. ShowPanel() loads the
 * level's pictures and sets each display to bought or locked; the two Reveal methods charge the
 * wallet when needed and then unlock a display. Purchases are kept under selectedLevel, whereas
 * picture folders and videos go by the record number from RecordNumber(), so the two numbers must
 * not be swapped. The video buttons follow the answer, and URLLink holds the link they open.
 */
#include "economy/coin_count.hpp"

#include <algorithm>

#include "economy/answer_videos.hpp"
#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/files/resources.hpp"
#include "services/coin_shop_manager.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/random_level.hpp"

namespace zv {

Ref<CoinCount> CoinCount::instance;

namespace {

constexpr const char* kFolder = "HintsAnswers/";
constexpr const char* kLockedPicture = "HintsAnswers/default";
constexpr std::size_t kLock = 1, kVideo = 3, kLongVideo = 4;
// Levels whose video is one of the longer ones, with a button of its own.
const std::vector<int> kLongVideoLevels = {48, 83, 85, 91, 110, 111, 122, 127, 129, 133, 136, 144};

// The level record number of the level on screen, 0 when it has none.
int RecordNumber() {
  // With a shuffled order the two numbers differ: if selectedLevel 4 maps to 9, the record number
  // is 10 and the pictures come from "HintsAnswers/10".
  const auto played = RandomLevel::randomLevelOrder.find(SelectLevel::selectedLevel);
  return played == RandomLevel::randomLevelOrder.end() ? 0 : played->second + 1;
}

// A missing display or child is passed over, so ShowLocked() can switch off the video buttons on
// either display, including one that has none.
void SetChild(Image* display, std::size_t index, bool active) {
  if (!display) return;
  if (GameObject* child = display->gameObject().child(index)) child->SetActive(active);
}

void OpenShop() {
  if (CoinShopManager* shop = CoinShopManager::Instance.get()) shop->OpenShopPanel();
}

}  // namespace

RunPurchases& CoinCount::Purchases(Engine& engine) {
  return PurchasesOfThisRun<CoinCount>(engine);
}

void CoinCount::Describe(FieldSet& f) {
  f.field("hintAnswerPanel", &CoinCount::hintAnswerPanel)
      .field("hintDisplay", &CoinCount::hintDisplay)
      .field("answerDisplay", &CoinCount::answerDisplay)
      .field("coinShopPanel", &CoinCount::coinShopPanel)
      .op("ShowPanel", &CoinCount::ShowPanel)
      .op("RevealHintNew", &CoinCount::RevealHintNew)
      .op("RevealAnswerNew", &CoinCount::RevealAnswerNew)
      .op("ClosePanel", &CoinCount::ClosePanel)
      .op("OpenUrl", &CoinCount::OpenUrl)
      .op("ShopCoins", &CoinCount::ShopCoins)
      .op("CloseShopCoins", &CoinCount::CloseShopCoins);
}

void CoinCount::Awake() {
  videoLevels = kLongVideoLevels;
  instance = this;
  Purchases(engine());
  Wallet::EnsureInitialized(engine().services().prefs());
}

void CoinCount::Start() {
  LoadPictures();
}

// The order in the folder matters: the first picture is taken as the hint and the second as the
// answer.
void CoinCount::LoadPictures() {
  sprites =
      engine().services().resources().LoadAllPictures(kFolder + std::to_string(RecordNumber()));
}

void CoinCount::ShowPanel() {
  // selectedLevel may have changed since Start(), so the pictures are loaded again at each
  // opening. The Reveal methods do not load and use what was loaded last.
  LoadPictures();
  const int level = SelectLevel::selectedLevel;
  const RunPurchases& bought = Purchases(engine());
  if (bought.hint(level)) {
    ShowPicture(hintDisplay.get(), 0);
  } else {
    ShowLocked(hintDisplay.get());
  }
  if (bought.answer(level)) {
    ShowPicture(answerDisplay.get(), 1);
    ShowVideoButton();
  } else {
    ShowLocked(answerDisplay.get());
  }
  if (hintAnswerPanel) hintAnswerPanel->SetActive(true);
}

// A hint already bought in this run is shown again without charge. Otherwise a balance equal to
// the price is enough; with less, nothing is taken or recorded, the lock stays and the shop opens.
void CoinCount::RevealHintNew() {
  const int level = SelectLevel::selectedLevel;
  RunPurchases& bought = Purchases(engine());
  if (!bought.hint(level)) {
    if (Wallet::Coins(engine()) < Wallet::kHintPrice) {
      SetChild(hintDisplay.get(), kLock, true);
      OpenShop();
      return;
    }
    Wallet::Remove(engine(), Wallet::kHintPrice);
    bought.SetHint(level);
  }
  ShowPicture(hintDisplay.get(), 0);
}

// Works as RevealHintNew() does, with the answer's own price and record, and keeps the usual video
// button hidden while the answer is unpaid.
void CoinCount::RevealAnswerNew() {
  const int level = SelectLevel::selectedLevel;
  RunPurchases& bought = Purchases(engine());
  if (!bought.answer(level)) {
    if (Wallet::Coins(engine()) < Wallet::kAnswerPrice) {
      SetChild(answerDisplay.get(), kLock, true);
      SetChild(answerDisplay.get(), kVideo, false);
      OpenShop();
      return;
    }
    Wallet::Remove(engine(), Wallet::kAnswerPrice);
    bought.SetAnswer(level);
  }
  ShowPicture(answerDisplay.get(), 1);
  // Must follow ShowPicture(), which falls back to ShowLocked() when the picture is missing and so
  // hides both video buttons. In this order a level with a video but no answer picture still gets
  // its button.
  ShowVideoButton();
}

// A bought picture, or the locked one when the level has no picture of its own.
void CoinCount::ShowPicture(Image* display, std::size_t index) {
  if (!display) return;
  // With a single picture loaded, index 0 shows the hint while index 1 falls back to the locked
  // picture. The purchase itself stays recorded.
  if (index >= sprites.size()) {
    ShowLocked(display);
    return;
  }
  display->color = Color::White();
  display->picture = sprites[index];
  SetChild(display, kLock, false);
}

void CoinCount::ShowLocked(Image* display) {
  if (!display) return;
  display->color = Color::White();
  // If the locked picture cannot be loaded either, the display gets an empty reference.
  display->picture =
      engine().services().resources().LoadPicture(kLockedPicture).value_or(PictureRef{});
  SetChild(display, kLock, true);
  SetChild(display, kVideo, false);
  SetChild(display, kLongVideo, false);
}

// Only a level with a video gets a video button: the long-video one for the
// levels that have those, the usual one for the rest.
void CoinCount::ShowVideoButton() {
  const int record = RecordNumber();
  const AnswerVideos* videos = AnswerVideos::instance.get();
  const bool video = videos && videos->videoLinks.contains(record);
  // Record 48 with a link turns on child 4 and turns off child 3; record 47 with a link does the
  // reverse. Record 48 without a link turns both off, since being in videoLevels is not enough.
  const bool longVideo =
      video && std::find(videoLevels.begin(), videoLevels.end(), record) != videoLevels.end();
  SetChild(answerDisplay.get(), kVideo, video && !longVideo);
  SetChild(answerDisplay.get(), kLongVideo, longVideo);
  // Clearing the link keeps that of an earlier level from lingering. at() is reached only when
  // contains() has found the record, so it cannot throw.
  URLLink = video ? videos->videoLinks.at(record) : "";
}

void CoinCount::ClosePanel() {
  if (hintAnswerPanel) hintAnswerPanel->SetActive(false);
  SetChild(answerDisplay.get(), kLongVideo, false);
}

void CoinCount::OpenUrl() {
  if (AnswerVideos* videos = AnswerVideos::instance.get()) videos->OpenLink(URLLink);
}

void CoinCount::ShopCoins() {
  OpenShop();
}

void CoinCount::CloseShopCoins() {
  // The shop manager's panel and the one assigned in the scene are closed independently, and
  // either may be missing.
  if (CoinShopManager* shop = CoinShopManager::Instance.get()) shop->CloseShopMenuPanel();
  if (coinShopPanel) coinShopPanel->SetActive(false);
}

}  // namespace zv
