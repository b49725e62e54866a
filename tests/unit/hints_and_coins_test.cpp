/*
 * Plays the game through scripted taps and waits and checks what buying hints and answers does to
 * the coins, the saved prefs, the pop-ups and the labels. Start puts a level, and coins if given,
 * into the prefs before the engine boots; Restart boots again on the same folder, and FreshSaves
 * switches to an empty one. Checks read the prefs, the scene by path, and the components' static
 * instances. Those instances and any pointers taken from the scene belong to the running engine,
 * so they must be fetched again after a new start. Most waits are chosen around the delays under
 * test, so changing one can change what a check proves.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "ads/base_ad_manager.hpp"
#include "economy/answer_videos.hpp"
#include "economy/coin_count.hpp"
#include "economy/help_bar.hpp"
#include "economy/menu_bar_script.hpp"
#include "economy/wallet.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/core/templates.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/graphic.hpp"
#include "gameplay/level_reader.hpp"
#include "gameplay/pause_panel_controller.hpp"
#include "services/coin_shop_manager.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/random_level.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr const char* kHintBar = "**/HintBar";
constexpr const char* kHintButton = "**/HintBar/HelpPanel/Hint";
constexpr const char* kAnswerButton = "**/HintBar/HelpPanel/Answer";

// The real game on its real scenes, on a data folder that outlives the engine
// so that a test can start the app again on the same saves.
class HintsAndCoins : public ::testing::Test {
 protected:
  HintsAndCoins() { test::RegisterAllComponents(registry_); }

  // A first start, or one with `coins` already held, at player-facing level `level`.
  void Start(int level, std::optional<int> coins = std::nullopt) {
    // The prefs are written between making the engine and booting it, so the start-up already sees
    // them. Level counts from zero: 40 is shown as 41/240. Zero writes nothing and is the same as
    // a first install.
    engine_ = test::MakeGameEngine(registry_, dir_->path());
    if (level > 0) prefs().SetInt(keys::kMaxLevel, level);
    if (coins) {
      // The mark goes in with the coins so that this does not count as a first start, which would
      // hand out 400 coins.
      prefs().SetInt(keys::kCoins, *coins);
      prefs().SetInt(keys::kInitialized, Wallet::kInitializedMark);
    }
    Boot();
  }
  // The app killed and started again on the same saves.
  void Restart() {
    // The old engine goes first. Assigning directly would build the new one while the old still
    // lived, with both on the same folder and the same static instances.
    engine_.reset();
    engine_ = test::MakeGameEngine(registry_, dir_->path());
    Boot();
  }
  // A new install: no saves at all.
  void FreshSaves() {
    // The engine is closed before the folder it works on is replaced. Start must follow, since no
    // engine is left.
    engine_.reset();
    dir_ = std::make_unique<test::TempDir>();
  }
  void Boot() {
    engine_->Boot();
    // Past the intro and the ad network's start-up, which asks for its first ads.
    Run("wait 3");
  }
  void Run(const std::string& lines) {
    std::ostringstream out;
    // Commands are separated by line breaks; a nonzero result fails the check and shows the
    // script's output.
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  std::string Label(const std::string& path) {
    GameObject* obj = engine_->Find(path);
    const Text* text = obj ? obj->GetComponentInChildren<Text>(true) : nullptr;
    // A missing label yields a text that names the path, so a comparison fails with a useful
    // message instead of following a null pointer.
    return text ? text->text : "<no label at " + path + ">";
  }
  bool Active(const std::string& path) {
    GameObject* obj = engine_->Find(path);
    // A missing object counts as inactive, so a false result does not tell a hidden pop-up from
    // one that was never made.
    return obj && obj->activeInHierarchy();
  }
  // Opens the hint bar and taps one of its two buttons.
  void TapOnHintBar(const char* button) {
    // The help button toggles the panel, so the panel must be in when this is called. Half a
    // second lets it slide out. The last wait is kept at 0.01 s so that callers can still look at
    // the moment before delayed pop-ups appear.
    Run("tap **/HintBar/Tab/HelpButton\nwait 0.5\ntap " + std::string(button) + "\nwait 0.01");
  }
  PrefsStore& prefs() { return engine_->services().prefs(); }
  int Coins() { return Wallet::Coins(*engine_); }
  // The rewarded ad the ad manager last asked the network for.
  const void* RewardedRequest() {
    // Only the address matters: a changed pointer means that a new ad was requested. It is null
    // when there is no manager.
    const BaseAdManager* ads = BaseAdManager::Instance.get();
    return ads ? ads->rewardBasedVideo.get() : nullptr;
  }
  bool ShopOpen() {
    const CoinShopManager* shop = CoinShopManager::Instance.get();
    // A shop that has not been made yet counts as closed.
    return shop && shop->shopInstantiated && shop->shopInstantiated->activeInHierarchy();
  }

  // Declared first and so destroyed last, after the engine that uses the folder. It is held by
  // pointer so that FreshSaves can replace it.
  std::unique_ptr<test::TempDir> dir_ = std::make_unique<test::TempDir>();
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

// The numbers are written out, so the test pins the values that reach the label and the store.
TEST_F(HintsAndCoins, AFirstStartHoldsFourHundredCoinsAndTheMark) {
  Start(40);
  EXPECT_EQ(Label("**/CoinBar/Bar/Coins/Count"), "400");
  EXPECT_EQ(prefs().GetInt(keys::kCoins, -1), 400);
  EXPECT_EQ(prefs().GetInt(keys::kInitialized, -1), 123);
}

TEST_F(HintsAndCoins, APurchaseChargesItsPriceAndAsksForAnAdBelowAHundred) {
  // A hint costs 50 and an answer 100. The pair 149 and 150 pins the limit: 99 coins left asks for
  // an ad, 100 left does not.
  const struct {
    int coins;
    const char* button;
    int left;
    bool adAsked;
  } cases[] = {{50, kHintButton, 0, true},
               {149, kHintButton, 99, true},
               {150, kHintButton, 100, false},
               {100, kAnswerButton, 0, true},
               {250, kAnswerButton, 150, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " " + c.button);
    FreshSaves();
    Start(40, c.coins);
    ASSERT_NE(BaseAdManager::Instance.get(), nullptr);
    // Taken after the start-up has asked for its own first ads, so that a later change comes from
    // the purchase.
    const void* before = RewardedRequest();
    TapOnHintBar(c.button);
    EXPECT_EQ(Coins(), c.left);
    EXPECT_EQ(RewardedRequest() != before, c.adAsked);
    // Compares addresses, not text; it works because the table holds the very pointers kHintButton
    // and kAnswerButton.
    const bool hint = c.button == kHintButton;
    EXPECT_EQ(prefs().GetInt(hint ? keys::HintOpenLevel(40) : keys::AnswerOpenLevel(40)), 1);
    const RunPurchases& bought = MenuBarScript::Purchases(*engine_);
    EXPECT_EQ(hint ? bought.hint(40) : bought.answer(40), true);
    // The pop-up follows 0.15 s after the purchase.
    const char* popUp = hint ? "**/HintPopUp" : "**/AnswerPopUp";
    // Only 0.01 s has passed since the tap, so the pop-up is not due; the next wait takes the time
    // to 0.21 s.
    EXPECT_FALSE(Active(popUp));
    Run("wait 0.2");
    EXPECT_TRUE(Active(popUp));
    // The wallet is charged by the time the tap returns, but the coin label is checked only after
    // this further wait.
    Run("wait 0.5");
    EXPECT_EQ(Label("**/CoinBar/Bar/Coins/Count"), std::to_string(c.left));
  }
}

// Fifty coins buy exactly one hint. With none left, the pop-up can return on the second tap only
// if showing it is free.
TEST_F(HintsAndCoins, ABoughtHintShowsAgainForFreeWithoutCharging) {
  Start(40, 50);
  TapOnHintBar(kHintButton);
  Run("wait 0.5\ntap **/HintPopUp/Content/Dismiss\nwait 0.4");
  EXPECT_FALSE(Active("**/HintPopUp"));
  TapOnHintBar(kHintButton);
  Run("wait 0.2");
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Active("**/HintPopUp"));
}

TEST_F(HintsAndCoins, AnAnswerTooDearOpensTheShopHalfASecondLaterAndStaysForSale) {
  // One coin short of the answer's price of 100.
  Start(40, 99);
  ASSERT_NE(CoinShopManager::Instance.get(), nullptr);
  TapOnHintBar(kAnswerButton);
  EXPECT_EQ(Coins(), 99);
  EXPECT_FALSE(prefs().HasKey(keys::AnswerOpenLevel(40)));
  EXPECT_FALSE(MenuBarScript::Purchases(*engine_).answer(40));
  // With the 0.01 s after the tap this makes 0.46 s, just before the shop is due at half a second;
  // the next wait reaches 0.56 s.
  Run("wait 0.45");
  EXPECT_FALSE(ShopOpen());
  Run("wait 0.1");
  EXPECT_TRUE(ShopOpen());
  EXPECT_FALSE(Active("**/AnswerPopUp"));
  EXPECT_TRUE(Active("**/HintBar/HelpPanel/Answer/Price"));
}

// A purchase is kept in two places: a saved flag that outlives the engine and a record of the
// current run. After the restart the run's record is empty, and the saved flag alone makes the
// hint free. Showing it again charges nothing and does not enter it in the new run's record, as
// the last check shows.
TEST_F(HintsAndCoins, AHintBoughtBeforeARestartIsFreeAndShowsNoPriceTag) {
  Start(40);
  TapOnHintBar(kHintButton);
  ASSERT_EQ(Coins(), 350);
  ASSERT_TRUE(MenuBarScript::Purchases(*engine_).hint(40));
  Restart();
  ASSERT_EQ(SelectLevel::selectedLevel, 40);
  EXPECT_FALSE(MenuBarScript::Purchases(*engine_).hint(40));
  Run("tap **/HintBar/Tab/HelpButton\nwait 0.5");
  EXPECT_FALSE(Active("**/HintBar/HelpPanel/Hint/Price"));
  EXPECT_TRUE(Active("**/HintBar/HelpPanel/Answer/Price"));
  Run("tap " + std::string(kHintButton) + "\nwait 0.2");
  EXPECT_EQ(Coins(), 350);
  EXPECT_TRUE(Active("**/HintPopUp"));
  EXPECT_FALSE(MenuBarScript::Purchases(*engine_).hint(40));
}

TEST_F(HintsAndCoins, CoinsEarnedOnAMenuAndAGiftInTheStoreOutliveTheNextLevelAndARestart) {
  Start(40);
  SceneLoader::Go(*engine_, "Main Menu");
  Run("wait 1");
  ASSERT_EQ(engine_->activeScene().name(), "Main Menu");
  // Added while no gameplay scene is active, so the 550 on the coin bar, 400 + 150, must have
  // travelled through the store.
  Wallet::Add(*engine_, 150);
  SceneLoader::Go(*engine_, "Gameplay3");
  Run("wait 1");
  EXPECT_EQ(Label("**/CoinBar/Bar/Coins/Count"), "550");
  // A gift written straight into the store while the coin bar is on screen.
  Run("set-pref coins int 650\nwait 0.1");
  EXPECT_EQ(Label("**/CoinBar/Bar/Coins/Count"), "650");
  EXPECT_EQ(prefs().GetInt(keys::kCoins), 650);
  Restart();
  EXPECT_EQ(Label("**/CoinBar/Bar/Coins/Count"), "650");
}

// The store may hold any int: an edited or damaged one, or years of rewards.
TEST_F(HintsAndCoins, TheBalanceStopsAtTheIntLimitAndNeverGoesBelowNone) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  Start(40);
  // Adding 150 to kMax - 100 would overflow by 50 and stops at kMax instead. A negative balance
  // counts as none before the change: -20 plus 150 gives 150, not 130. Removing more than is held,
  // as with 30 and 50, ends at 0.
  const struct {
    int stored;
    int change;  // added when positive, removed when negative
    int after;
  } cases[] = {
      {kMax - 100, 150, kMax}, {kMax, kMax, kMax}, {kMax, -50, kMax - 50}, {30, -50, 0},
      {0, -kMax, 0},           {-20, 150, 150},    {-20, -50, 0},          {kMin, -50, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + std::to_string(c.change));
    prefs().SetInt(keys::kCoins, c.stored);
    if (c.change > 0) {
      Wallet::Add(*engine_, c.change);
    } else {
      // The table may use -kMax but not kMin as a change, because negating kMin overflows an int.
      Wallet::Remove(*engine_, -c.change);
    }
    EXPECT_EQ(prefs().GetInt(keys::kCoins), c.after);
    // The balance is right at once; the label gets a moment to follow it.
    Run("wait 0.05");
    EXPECT_EQ(Label("**/CoinBar/Bar/Coins/Count"), std::to_string(c.after));
  }
}

TEST_F(HintsAndCoins, TheLevelPositionCountsLevelsAsThePlayerMeetsThem) {
  for (const auto& [level, shown] :
       {std::pair{0, "1/240"}, std::pair{40, "41/240"}, std::pair{239, "240/240"}}) {
    SCOPED_TRACE(level);
    // Level 0 writes no pref, so it shows the first position only on a folder without an earlier
    // level.
    FreshSaves();
    Start(level);
    // Shuffled or not, the position is the menu's.
    EXPECT_EQ(Label("**/CoinBar/Bar/Level/Number"), shown);
  }
}

TEST_F(HintsAndCoins, HintAndAnswerTextsShowLineBreaksAndAngleBrackets) {
  Start(40, 400);
  LevelReader* reader = LevelReader::Instance(*engine_);
  ASSERT_TRUE(reader->currentEpisodeInfo);
  // The menu position goes through the shuffled order to a record, and records count from 1 and
  // keep their number as text.
  const std::string number = std::to_string(RandomLevel::randomLevelOrder.at(40) + 1);
  for (LevelRecord& record : reader->currentEpisodeInfo->allLevels) {
    if (record.levelNo != number) continue;
    // The doubled backslash puts a backslash and an n into the record, not a line break. The label
    // must turn the pair into a real break and the entities into angle brackets.
    record.hint = "Look up\\nthen &lt;left&gt;";
    record.answer = "&gt;&gt; 1\\n2 &lt;";
  }
  TapOnHintBar(kHintButton);
  Run("wait 0.2");
  EXPECT_EQ(Label("**/HintPopUp/Content/Body"), "Look up\nthen <left>");
  // The pop-up gets time to go away before the hint bar is tapped again. The 400 coins cover both
  // purchases.
  Run("tap **/HintPopUp/Content/Dismiss\nwait 0.4");
  TapOnHintBar(kAnswerButton);
  Run("wait 0.2");
  EXPECT_EQ(Label("**/AnswerPopUp/Content/Body"), ">> 1\n2 <");
}

TEST_F(HintsAndCoins, TheAnswerVideoTableHoldsItsLevelsAndTheAnswerOffersTheirVideo) {
  Start(238, 400);
  const AnswerVideos* videos = AnswerVideos::instance.get();
  ASSERT_NE(videos, nullptr);
  EXPECT_EQ(videos->videoLinks.size(), 161u);
  for (const int none : {1, 2, 3, 4, 10, 13, 240}) EXPECT_FALSE(videos->videoLinks.contains(none));
  ASSERT_TRUE(videos->videoLinks.contains(239));
  // The map is ordered by key, so its last entry is the highest level with a video.
  EXPECT_EQ(videos->videoLinks.rbegin()->first, 239);
  EXPECT_EQ(videos->videoLinks.at(239), "https://example.org/zorvane/answers/239");
  // Index 238 plays record 239, which has a video; the last level has none.
  TapOnHintBar(kAnswerButton);
  Run("wait 0.2");
  EXPECT_TRUE(Active("**/AnswerPopUp/Content/Video"));
  Run("tap **/AnswerPopUp/Content/Video\ntap **/AnswerPopUp/Content/Dismiss\nwait 0.4");
  FreshSaves();
  Start(239, 400);
  TapOnHintBar(kAnswerButton);
  Run("wait 0.2");
  // Checked so that the missing video button is known to be missing from an open pop-up, since
  // Active is also false when the whole pop-up is absent.
  EXPECT_TRUE(Active("**/AnswerPopUp/Content/Dismiss"));
  EXPECT_FALSE(Active("**/AnswerPopUp/Content/Video"));
}

TEST_F(HintsAndCoins, TheHelpButtonSlidesThePanelOutAndBackIn) {
  Start(40);
  const HelpBar* bar = HelpBar::instance.get();
  ASSERT_NE(bar, nullptr);
  GameObject& panel = *bar->helpPanel;
  // The hidden position is the panel's whole width plus a margin to the left, so it follows the
  // panel's size.
  const float in = -(panel.rectSize().x + HelpBar::kHiddenMargin);
  EXPECT_FLOAT_EQ(panel.anchoredPosition().x, in);
  Run("tap **/HintBar/Tab/HelpButton\nwait 0.5");
  EXPECT_TRUE(bar->helpBarShown);
  EXPECT_FLOAT_EQ(panel.anchoredPosition().x, HelpBar::kShownX);
  Run("tap **/HintBar/Tab/HelpButton\nwait 0.5");
  EXPECT_FALSE(bar->helpBarShown);
  EXPECT_FLOAT_EQ(panel.anchoredPosition().x, in);
}

TEST_F(HintsAndCoins, TheHintBarsAttentionAnimationComesBackFiveSecondsAfterEachRun) {
  Start(40);
  const Animator& attention = *HelpBar::instance->animRef;
  // When each run starts, by the virtual clock.
  std::vector<double> starts;
  float last = attention.normalizedTime();
  // Steps by hand to look at the animation on every frame. Its normalized time drops only when a
  // run starts over. With the pause of five seconds a cycle takes 6.2 s, so two starts fit into
  // the 15 s limit, and the loop cannot hang if none come.
  for (int frame = 0; frame < 60 * 15 && starts.size() < 2; ++frame) {
    engine_->Step(1.0 / 60);
    if (attention.normalizedTime() < last) starts.push_back(engine_->clock().time());
    last = attention.normalizedTime();
  }
  ASSERT_EQ(starts.size(), 2u);
  // A run lasts 1.2 s, and the pause follows its end. The tolerance is three frames of a sixtieth
  // of a second.
  EXPECT_NEAR(starts[1] - starts[0], 1.2 + HelpBar::kAttentionPause, 0.05);
}

TEST_F(HintsAndCoins, OpeningTheHintBarReusesTheOneMadeAtTheStart) {
  Start(40);
  PausePanelController* pause = PausePanelController::instance.get();
  ASSERT_NE(pause, nullptr);
  const PopUp* made = pause->hintBarInstantiated.get();
  pause->HideHintBar();
  EXPECT_FALSE(Active(kHintBar));
  pause->ShowHintBar();
  pause->OpenHelpBar();
  Run("wait 0.5");
  // The same address shows that the pop-up was reused, and the count below shows that no second
  // bar was made beside it.
  EXPECT_EQ(pause->hintBarInstantiated.get(), made);
  EXPECT_TRUE(HelpBar::instance->helpBarShown);
  std::vector<HelpBar*> bars;
  engine_->FindObjectsOfType(bars);
  EXPECT_EQ(bars.size(), 1u);
}

TEST_F(HintsAndCoins, TheMenuBarSlidesAwayAndComesBackAndTheGameIntroIsMadeOnce) {
  Start(40);
  PausePanelController& pause = *PausePanelController::instance;
  GameObject& bar = *engine_->Find("**/MenuBar/Bar");
  const float home = bar.anchoredPosition().y;
  MenuBarScript::instance->CloseMenuBar();
  Run("wait 0.4");
  // The bar leaves upwards by more than 200 units and must later come back to exactly the height
  // it started from.
  EXPECT_GT(bar.anchoredPosition().y, home + 200);
  pause.OpenMenuBar();
  Run("wait 0.4");
  EXPECT_FLOAT_EQ(bar.anchoredPosition().y, home);
  pause.ShowGameIntro();
  Run("wait 0.1");
  const PopUp* intro = pause.gameIntroInstantiated.get();
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->gameObject().activeInHierarchy());
  pause.ShowGameIntro();
  // A second request keeps the same object instead of making another.
  EXPECT_EQ(pause.gameIntroInstantiated.get(), intro);
}

TEST_F(HintsAndCoins, TheCoinBarsLevelButtonGoesToTheLevelMenu) {
  Start(40);
  Run("tap **/CoinBar/Bar/Levels\nwait 1");
  EXPECT_EQ(engine_->activeScene().name(), "Level Menu");
}

TEST_F(HintsAndCoins, TheHintOfferBuysTheHintAndPutsTheKeypadAway) {
  Start(40);
  // Entering 0000 on the keypad at this level brings up the hint offer.
  Run("press 0000\nwait 0.6");
  ASSERT_TRUE(Active("**/HintOffer"));
  EXPECT_TRUE(Active("**/HintOffer/Card/UseHint/Price"));
  Run("tap **/HintOffer/Card/UseHint\nwait 0.2");
  // The offer charges the same 50 as the hint bar, out of the starting 400.
  EXPECT_EQ(Coins(), 350);
  EXPECT_FALSE(Active("**/HintOffer"));
  EXPECT_FALSE(Active("Canvas/Keypad"));
  EXPECT_TRUE(Active("**/HintPopUp"));
  Run("tap **/HintPopUp/Content/Dismiss\nwait 0.4\npress 0000\nwait 0.6");
  // Bought: the offer comes back without a price.
  EXPECT_FALSE(Active("**/HintOffer/Card/UseHint/Price"));
  Run("tap **/HintOffer/Card/Dismiss");
  EXPECT_FALSE(Active("**/HintOffer"));
}

// The picture panel on a screen of its own: its purchases are its own and the
// pictures come from the level's resource folder.
TEST_F(HintsAndCoins, ThePicturePanelSellsItsPicturesOnItsOwn) {
  Start(40, 120);
  // Set before the panel is made, so that the panel takes its pictures from this level and not
  // from level 40.
  SelectLevel::selectedLevel = 1;  // record 2, which has pictures
  GameObject* canvas = engine_->Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  engine_->Instantiate(engine_->templates().Get("economy/picture_hints"), canvas);
  Run("wait 0.1");
  CoinCount* panel = CoinCount::instance.get();
  ASSERT_NE(panel, nullptr);
  // The first picture is the hint and the second the answer, as the purchases below show.
  ASSERT_EQ(panel->sprites.size(), 2u);
  panel->ShowPanel();
  const Image& hint = *panel->hintDisplay;
  const Image& answer = *panel->answerDisplay;
  EXPECT_EQ(hint.picture.name, "HintsAnswers/default");
  EXPECT_TRUE(Active("**/PictureHints/Panel/Card/HintDisplay/Lock"));
  Run("tap **/PictureHints/Panel/Card/HintDisplay/Lock");
  // 120 - 50 leaves 70, which is too little for the answer at 100. The 30 coins added later make
  // exactly 100, so the second try ends at 0.
  EXPECT_EQ(Coins(), 70);
  EXPECT_EQ(hint.picture, panel->sprites[0]);
  EXPECT_FALSE(Active("**/PictureHints/Panel/Card/HintDisplay/Lock"));
  // Its sales are not the menu bar's, and the store does not learn of them.
  EXPECT_FALSE(prefs().HasKey(keys::HintOpenLevel(0)));
  EXPECT_FALSE(MenuBarScript::Purchases(*engine_).hint(0));
  // 70 coins do not buy the answer: the lock stays and nothing is charged.
  Run("tap **/PictureHints/Panel/Card/AnswerDisplay/Lock");
  EXPECT_EQ(Coins(), 70);
  EXPECT_EQ(answer.picture.name, "HintsAnswers/default");
  EXPECT_TRUE(ShopOpen());
  Wallet::Add(*engine_, 30);
  // The failed purchase opened the shop, so it is closed and given time to leave before the lock
  // is tapped again.
  panel->CloseShopCoins();
  Run("wait 0.5\ntap **/PictureHints/Panel/Card/AnswerDisplay/Lock");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(answer.picture, panel->sprites[1]);
  // Record 2 has no answer video.
  EXPECT_FALSE(Active("**/PictureHints/Panel/Card/AnswerDisplay/Video"));
  EXPECT_FALSE(Active("**/PictureHints/Panel/Card/AnswerDisplay/LongVideo"));
  Run("tap **/PictureHints/Panel/Card/Dismiss");
  EXPECT_FALSE(Active("**/PictureHints/Panel"));
  // Closing and reopening the panel must keep both purchased pictures on show.
  panel->ShowPanel();
  EXPECT_EQ(hint.picture, panel->sprites[0]);
  EXPECT_EQ(answer.picture, panel->sprites[1]);
}

}  // namespace
}  // namespace zv
