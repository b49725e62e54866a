/*
 * Opens the coin shop in the running game and checks the one-time reward for following, the links
 * it opens and which variant of the panel appears. Opened links are caught from the log: a sink
 * takes the place of the default logger for each test and keeps the addresses. Start boots a fresh
 * game at level 230, Open taps the coin bar, and the tests then follow coins, prefs and the shop
 * manager's current panel over simulated time.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <sstream>

#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "services/coin_shop_manager.hpp"
#include "services/shop_panel.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr const char* kInstaApp = "https://example.org/instagram/_u/zorvane";
constexpr const char* kInstaWeb = "https://example.org/instagram/zorvane";
constexpr const char* kFbWeb = "https://example.org/facebook/zorvane";

// The web addresses the game hands to the desktop (in headless runs it only logs them).
class OpenedAddresses : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> opened;

 protected:
  // The payload is the bare message without the logger's pattern, so the prefix is at its start.
  // It is only a view, so the address is copied out.
  void sink_it_(const spdlog::details::log_msg& message) override {
    const std::string_view text(message.payload.data(), message.payload.size());
    constexpr std::string_view kPrefix = "open web address ";
    if (text.starts_with(kPrefix)) opened.emplace_back(text.substr(kPrefix.size()));
  }
  void flush_() override {}
};

// The real game at a level of the last block, whose level screen has the coin bar.
class CoinShop : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default logger is shared by the whole process, so it is kept here and put back in
    // TearDown for the tests that follow.
    previous_ = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", addresses_));
  }
  void TearDown() override { spdlog::set_default_logger(previous_); }

  CoinShop() { test::RegisterAllComponents(registry_); }

  // A fresh install each time.
  void Start(std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    // `addresses_` isn't emptied here, so counts run on across several Starts in one test.
    engine_.reset();
    dir_ = std::make_unique<test::TempDir>();
    engine_ = test::MakeGameEngine(registry_, dir_->path());
    prefs_().SetInt(keys::kMaxLevel, 230);
    for (const auto& [key, value] : prefs) prefs_().SetInt(key, value);
    engine_->Boot();
    Run("wait 1.6");
    ASSERT_EQ(engine_->activeScene().name(), "Gameplay19");
  }
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  // Opens the shop as the coin bar's button does.
  void Open() { Run("tap **/CoinBar/Bar/Coins\nwait 0.4"); }
  PrefsStore& prefs_() { return engine_->services().prefs(); }
  int Coins() { return Wallet::Coins(*engine_); }
  CoinShopManager& shop() { return *CoinShopManager::Instance; }
  bool Interactable(const char* path) {
    // A missing button counts as not interactable, so a false result can also mean that the other
    // panel variant is up.
    GameObject* obj = engine_->Find(path);
    return obj && obj->GetComponent<Button>()->interactable;
  }
  int TimesOpened(const std::string& address) {
    return static_cast<int>(
        std::count(addresses_->opened.begin(), addresses_->opened.end(), address));
  }

  std::shared_ptr<OpenedAddresses> addresses_ = std::make_shared<OpenedAddresses>();
  std::shared_ptr<spdlog::logger> previous_;
  ComponentRegistry registry_;
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(CoinShop, TheFollowRewardIsPaidOnce1_3SecondsAfterTheFirstTapThenThePlainShopOpens) {
  Start();
  Open();
  GameObject* followPanel = shop().shopInstantiated.get();
  ASSERT_NE(followPanel, nullptr);
  EXPECT_TRUE(shop().shopMenuSelected);
  Run("tap **/ShopPanel/Card/FollowFB");
  EXPECT_EQ(prefs_().GetInt(keys::kFollowedFb, 0), 1);
  // The tapped network's key is written at once. The Instagram key follows only with the payment,
  // even after a Facebook tap, and so also marks the reward as paid.
  EXPECT_FALSE(prefs_().HasKey(keys::kFollowedInsta));
  EXPECT_FALSE(Interactable("**/ShopPanel/Card/FollowFB"));
  EXPECT_TRUE(Interactable("**/ShopPanel/Card/FollowInsta"));

  // The samples at about 1.27 and 1.32 s enclose the payment at 1.3 s, which takes 400 coins to
  // 550.
  Run("wait 1.27");
  EXPECT_EQ(Coins(), 400);
  EXPECT_TRUE(followPanel->activeSelf());
  Run("wait 0.05");
  EXPECT_EQ(Coins(), 550);
  EXPECT_EQ(prefs_().GetInt(keys::kFollowedInsta, 0), 1);
  EXPECT_FALSE(followPanel->activeSelf());
  Run("wait 3");
  EXPECT_EQ(Coins(), 550);

  Open();
  // The first panel is only hidden and still exists, so a different pointer proves that a second
  // one was made.
  ASSERT_NE(shop().shopInstantiated.get(), followPanel);
  EXPECT_FALSE(shop().shopMenuSelected);
  EXPECT_EQ(shop().shopInstantiated->name(), "ShopPanelNoFollow");
  EXPECT_TRUE(shop().shopInstantiated->activeSelf());
  EXPECT_FALSE(followPanel->activeSelf());
  Run("tap **/ShopPanelNoFollow/Card/Dismiss\nwait 0.2\nexpect-inactive **/ShopPanelNoFollow");
}

TEST_F(CoinShop, BothFollowsBeforeTheRewardPayOnce) {
  for (const auto& [first, second] :
       {std::pair{"FollowFB", "FollowInsta"}, std::pair{"FollowInsta", "FollowFB"}}) {
    SCOPED_TRACE(first);
    Start();
    Open();
    // The second tap comes 0.5 s later, while the reward is still pending. A reward for each would
    // give 700.
    Run(std::string("tap **/ShopPanel/Card/") + first + "\nwait 0.5\ntap **/ShopPanel/Card/" +
        second + "\nwait 3");
    EXPECT_EQ(Coins(), 550);
    EXPECT_EQ(prefs_().GetInt(keys::kFollowedInsta, 0), 1);
    EXPECT_EQ(prefs_().GetInt(keys::kFollowedFb, 0), 1);
  }
}

TEST_F(CoinShop, TheWebPageOpensASecondAfterTheAppLinkUnlessTheGameWentToTheBackground) {
  Start();
  Open();
  Run("tap **/ShopPanel/Card/FollowInsta\nwait 0.9");
  EXPECT_EQ(TimesOpened(kInstaApp), 1);
  EXPECT_EQ(TimesOpened(kInstaWeb), 0);
  Run("wait 0.2");
  EXPECT_EQ(TimesOpened(kInstaWeb), 1);

  // The network's app took the player away and brought them back.
  Start({{keys::kFollowedInsta, 0}});
  Open();
  EXPECT_FALSE(Interactable("**/ShopPanel/Card/FollowInsta"));  // its key exists, even at 0
  // The game goes to the background before the second is up, which cancels the web page but not
  // the coins.
  Run("tap **/ShopPanel/Card/FollowFB\nwait 0.2\nbackground\nwait 5\nforeground\nwait 2");
  EXPECT_EQ(TimesOpened(kFbWeb), 0);
  EXPECT_EQ(Coins(), 550);
}

TEST_F(CoinShop, TheRewardOutlivesThePanelAndItsScene) {
  Start();
  Open();
  // Both taps and the scene change below come before the 1.3 s are over, so the payment falls due
  // with the panel gone.
  Run("tap **/ShopPanel/Card/FollowFB\ntap **/ShopPanel/Card/Dismiss");
  EXPECT_FALSE(shop().shopInstantiated->activeSelf());
  SceneLoader::Go(*engine_, "Level Menu");
  Run("wait 2");
  EXPECT_EQ(engine_->activeScene().name(), "Level Menu");
  EXPECT_EQ(Coins(), 550);
  EXPECT_EQ(prefs_().GetInt(keys::kFollowedInsta, 0), 1);
  EXPECT_FALSE(shop().shopInstantiated);
}

TEST_F(CoinShop, TheStoredKeysChooseTheVariantAndTheButtons) {
  const struct {
    // The Instagram key decides the variant: absent or 0 gives the follow panel, 1 or more the
    // plain one. A key that exists, even at 0, disables its own button. The Facebook key affects
    // only its button.
    int insta, fb;  // -1: absent
    const char* panel;
    bool instaOn, fbOn;
  } cases[] = {
      {-1, -1, "ShopPanel", true, true},         {-1, 1, "ShopPanel", true, false},
      {0, -1, "ShopPanel", false, true},         {1, -1, "ShopPanelNoFollow", false, false},
      {2, 1, "ShopPanelNoFollow", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.insta) + " " + std::to_string(c.fb));
    Start();
    // Set after the game has started, so the shop has to read the keys when it opens.
    if (c.insta >= 0) prefs_().SetInt(keys::kFollowedInsta, c.insta);
    if (c.fb >= 0) prefs_().SetInt(keys::kFollowedFb, c.fb);
    Open();
    ASSERT_TRUE(shop().shopInstantiated);
    EXPECT_EQ(shop().shopInstantiated->name(), c.panel);
    EXPECT_EQ(shop().shopMenuSelected, std::string(c.panel) == "ShopPanel");
    EXPECT_EQ(Interactable("**/ShopPanel/Card/FollowInsta"), c.instaOn);
    EXPECT_EQ(Interactable("**/ShopPanel/Card/FollowFB"), c.fbOn);
  }
}

TEST_F(CoinShop, EachSceneMakesItsOwnPanelAndReusesIt) {
  Start();
  Open();
  Run("tap **/ShopPanel/Card/Dismiss\nwait 0.2");
  GameObject* first = shop().shopInstantiated.get();
  Open();
  EXPECT_EQ(shop().shopInstantiated.get(), first);
  EXPECT_TRUE(first->activeSelf());
  shop().CloseShopMenuPanel();
  EXPECT_FALSE(first->activeSelf());

  SceneLoader::Go(*engine_, "Main Menu");
  Run("wait 1");
  EXPECT_FALSE(shop().shopInstantiated);
  shop().OpenShopPanel();
  // No follow was tapped in this test, so the new scene's panel is the follow variant again.
  Run("wait 0.4\nexpect-active **/ShopPanel/Card/WatchAD");
}

}  // namespace
}  // namespace zv
