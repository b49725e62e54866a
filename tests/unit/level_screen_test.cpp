#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "ads/base_ad_manager.hpp"
#include "app/automation/script_parser.hpp"
#include "app/automation/script_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "sdk/ads/test_ad_network.hpp"
#include "sdk/analytics/analytics_sdk.hpp"
#include "sdk/leaderboard/local_leaderboard.hpp"
#include "services/leaderboard_controller.hpp"
#include "shell/game_components.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/profile_manager.hpp"
#include "shell/save/random_level.hpp"
#include "shell/save/save_system.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// The real game on its real scenes, started at a chosen level with chosen
// preferences, and played through automation commands on the virtual clock.
class LevelScreen : public ::testing::Test {
 protected:
  void Start(int maxLevel, std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    if (maxLevel > 0) prefs_().SetInt(keys::kMaxLevel, maxLevel);
    for (const auto& [key, value] : prefs) prefs_().SetInt(key, value);
    engine_->Boot();
    Run("wait 1.6");
  }
  // Runs automation lines; fails the test with the runner's message.
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  PrefsStore& prefs_() { return engine_->services().prefs(); }
  GameplayController& controller() { return *GameplayController::instance; }
  std::string Solution() {
    return controller().solutions[static_cast<std::size_t>(controller().scenePanelNumber)];
  }
  bool PanelUp(const char* name) { return engine_->Find(std::string("**/") + name) != nullptr; }
  // How many analytics events of this name and level the service recorded.
  int Sent(const std::string& event, int level) {
    std::ifstream log(dir_.path() / analytics::AnalyticsSdk::kLogFile);
    int n = 0;
    for (std::string line; std::getline(log, line);) {
      const auto j = nlohmann::json::parse(line);
      n += j.value("event", "") == event && j["params"].value("level", -1) == level;
    }
    return n;
  }
  // The scores the leaderboard service took, and the best of them.
  LocalLeaderboard::Board Posted() {
    const auto board =
        LocalLeaderboard::Of(*engine_).Find(LeaderboardController::instance->leaderboardId);
    return board.value_or(LocalLeaderboard::Board{});
  }

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(LevelScreen, FirstStartLeavesAFullOrderFileAndPlaysTheFirstDoor) {
  Start(0);
  const auto order = SaveSystem::LoadOrder(dir_.path());
  ASSERT_TRUE(order);
  ASSERT_EQ(order->size(), 240u);
  for (int i = 0; i < 240; ++i) {
    if (i < 12 || i >= 144) {
      EXPECT_EQ(order->at(i), i);
    }
  }
  for (int base = 12; base < 144; base += 12) {
    std::set<int> block;
    for (int i = base; i < base + 12; ++i) block.insert(order->at(i));
    EXPECT_EQ(block, (std::set<int>{base, base + 1, base + 2, base + 3, base + 4, base + 5,
                                    base + 6, base + 7, base + 8, base + 9, base + 10, base + 11}));
  }
  EXPECT_EQ(engine_->activeScene().name(), "Gameplay0");
  EXPECT_EQ(controller().scenePanelNumber, 0);
  EXPECT_FALSE(PanelUp("HintBar"));
}

TEST_F(LevelScreen, AShuffledLevelIsFoundInItsSceneAndSavedAsThePlayedLevel) {
  Start(30);
  const int played = RandomLevel::randomLevelOrder.at(30);
  EXPECT_EQ(engine_->activeScene().name(), "Gameplay2");
  EXPECT_EQ(controller().scenePanelNumber, played % 12);
  EXPECT_EQ(prefs_().GetInt(keys::kLastPlayedLevel, -1), played);
  EXPECT_TRUE(PanelUp("HintBar"));
}

TEST_F(LevelScreen, ReplayingAnEarlierLevelNeitherRaisesProgressNorPostsIt) {
  Start(5);
  SelectLevel::selectedLevel = 2;
  engine_->LoadScene("Gameplay0");
  Run("wait 0.1");
  Run("press " + Solution() + "\nwait 3");
  EXPECT_EQ(prefs_().GetInt(keys::kMaxLevel), 5);
  EXPECT_EQ(GameplayController::maxLevel, 5);
  EXPECT_EQ(Posted().reports, 0);
  EXPECT_EQ(SelectLevel::selectedLevel, 3);
}

TEST_F(LevelScreen, NewProgressIsSavedAndPostedAtTheHandOver) {
  Start(0);
  Run("press " + Solution() + "\nwait 2.05");
  EXPECT_EQ(prefs_().GetInt(keys::kMaxLevel), 1);
  EXPECT_EQ(Posted().reports, 1);
  EXPECT_EQ(Posted().best, 1);
  // The first levels ask for the next one twice, at 2.3 s and again at 2.8 s;
  // the second ask finds the next door waiting and counts nothing again.
  Run("wait 1.5");
  EXPECT_EQ(Sent("level_start", 2), 1);
  EXPECT_EQ(Sent("level_up", 1), 1);
}

TEST_F(LevelScreen, TheChallengeComesOnceAfterTheFirstFourLevels) {
  // The tutorial tips of these doors dim everything until they are read.
  Start(3);
  Run("tap **/Tips/HintBar/Card/OK");
  Run("press " + Solution() + "\nwait 2.05");
  EXPECT_FALSE(PanelUp("ChallengePanel"));  // index 3 is still one of the first four
  Run("wait 1.5");
  Run("tap **/Tips/Look/Card/OK");
  Run("press " + Solution() + "\nwait 2.05");
  EXPECT_TRUE(PanelUp("ChallengePanel"));  // index 4, first of this run
  EXPECT_FALSE(PanelUp("ChallengeRewardPanel"));
  Run("tap **/ChallengePanel/Card/Dismiss\nwait 1");
  Run("press " + Solution() + "\nwait 2.05");
  EXPECT_FALSE(PanelUp("ChallengePanel"));
  EXPECT_FALSE(PanelUp("ChallengeRewardPanel"));
}

struct RatingCase {
  int level, appRated, adCount;
  bool ready;
  bool ratePanel, interstitial;
  int adCountAfter;
};

class RatingAndInterstitial : public LevelScreen,
                              public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingAndInterstitial, FollowTheLevelJustSolved) {
  const RatingCase c = GetParam();
  Start(c.level, {{keys::kAppRated, c.appRated}, {keys::kAdCount, c.adCount}});
  // The last interstitial long ago, or just now.
  BaseAdManager::lastAdsTime = c.ready ? -1000 : engine_->clock().realtimeSinceStartup();
  // Past the challenge of the run, as a player who has played on for a while.
  ProfileManager* profile = ProfileManager::Instance.get();
  ASSERT_NE(profile, nullptr);
  profile->isChallenged = true;
  Run("press " + Solution() + "\nwait 3.5");
  EXPECT_EQ(PanelUp("RatePanel"), c.ratePanel);
  EXPECT_EQ(ads::TestAdNetwork::Of(*engine_).overlay().showing(), c.interstitial);
  EXPECT_EQ(prefs_().GetInt(keys::kAdCount, -1), c.adCountAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RatingAndInterstitial,
    ::testing::Values(
        // Early levels never count towards an interstitial.
        RatingCase{5, 0, 1, false, false, false, 1}, RatingCase{6, 0, 2, true, false, false, 2},
        // From index 7 on the count grows until an ad is due.
        // An interstitial shown starts the count again.
        RatingCase{7, 0, 1, false, false, false, 2}, RatingCase{8, 0, 3, false, false, true, 1},
        RatingCase{9, 0, 1, true, false, true, 1},
        // The rating levels ask for a rating instead, and leave the count alone...
        RatingCase{12, 0, 3, true, true, false, 3}, RatingCase{50, 0, 2, false, true, false, 2},
        // ...unless the game is rated.
        RatingCase{12, 1, 3, false, false, true, 1}));

TEST_F(LevelScreen, TheKeyboardTypesOnTheOpenKeypadOnly) {
  Start(0);
  Input& input = engine_->services().input();
  input.DigitKey(5);
  Run("wait 0.1");
  Run("tap Canvas/EnterCode\nwait 0.3");
  for (const int d : {7, 0}) input.DigitKey(d);
  Run("wait 0.1\nexpect-text Canvas/Keypad/Tray/Display/Code 70");
}

TEST_F(LevelScreen, AWrongCodeShakesTheKeypad) {
  Start(0);
  Run("press 1111\nwait 0.45");
  Animator* keypad = controller().lockPadAnim.get();
  ASSERT_NE(keypad, nullptr);
  EXPECT_NE(keypad->currentStateName(), "Shake");
  Run("wait 0.1");
  EXPECT_EQ(keypad->currentStateName(), "Shake");
  EXPECT_EQ(controller().wrongCodeCounter(), 0);  // the offer came up and reset it
}

TEST_F(LevelScreen, BackKeyLeavesForTheLevelMenu) {
  Start(0);
  Run("key back\nwait 0.1");
  EXPECT_EQ(engine_->activeScene().name(), "Level Menu");
}

}  // namespace
}  // namespace zv
