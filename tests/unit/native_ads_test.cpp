/*
 * Boots the game and watches what an ad panel shows as native ads are requested, arrive or fail
 * to, then plays the promotion scene by taps. The ad manager raises its loaded flag when a
 * requested ad comes; a live panel takes the ad and the flag drops. Until then the panel shows the
 * promotion. The second fixture builds on the first, so both rely on its start-up wait to have the
 * managers ready.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ads/ad_manager.hpp"
#include "ads/base_ad_manager.hpp"
#include "ads/cross_promo.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/core/templates.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "sdk/ads/native_ad.hpp"
#include "sdk/ads/test_ad_network.hpp"
#include "shell/save/pref_keys.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

// The panels that lay out native ads inside the game's pop-ups, and the
// cross-promotion screen, on the real game.
namespace zv {
namespace {

class NativeAds : public ::testing::Test {
 protected:
  void SetUp() override {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    engine_->Boot();
    Run("wait 2");  // on the first door, the ad manager initialised
  }
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  // A pop-up's ad area, as a panel of the level screen would make it.
  GameObject* MakePanel(const char* kind, const char* name) {
    GameObject* panel = engine_->Instantiate(engine_->templates().Get(std::string("ads/") + kind),
                                             GameplayController::instance->SceneCanvas());
    panel->SetName(name);
    return panel;
  }
  // Asks for both signs, so a panel with the ad and the promotion at once, or with neither, does
  // not count as showing an ad.
  bool ShowsAd(GameObject* panel) {
    return panel->FindDeep("AdPanel", true) && !panel->FindDeep("SleuthmireButton", true);
  }
  BaseAdManager& manager() { return *BaseAdManager::Instance; }

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(NativeAds, APanelShowsThePromotionUntilAnAdLoadsThenTheAd) {
  GameObject* panel = MakePanel("native_hint", "Hint");
  Run("wait 0.1");
  EXPECT_FALSE(ShowsAd(panel));
  EXPECT_TRUE(panel->FindDeep("SleuthmireButton", true));
  AdManager::Instance->RequestHintNativeAd();
  Run("wait 1.1");
  ASSERT_TRUE(ShowsAd(panel));
  // The panel has used the ad up, so another panel must not find it waiting.
  EXPECT_FALSE(manager().nativeLoaded);
  const auto* headline = panel->FindDeep("AdHeadline", true)->GetComponent<Text>();
  EXPECT_EQ(headline->text, "Test ad: Lantern Keep");
  EXPECT_TRUE(panel->FindDeep("AdChoices", true));
  EXPECT_EQ(manager().adNative->registeredParts(), 5);
}

TEST_F(NativeAds, AnAdThatLoadedWithNoPanelWaitsForTheNextPanel) {
  AdManager::Instance->RequestAnswerNativeAd();
  Run("wait 1.1");
  // With no panel to take the ad the flag stays up, and the panel made next finds it without a new
  // request.
  EXPECT_TRUE(manager().nativeLoaded);
  GameObject* panel = MakePanel("native_answer", "Answer");
  Run("wait 0.05");
  EXPECT_TRUE(ShowsAd(panel));
}

TEST_F(NativeAds, OneAdShowsInOnlyOneOfTwoLivePanels) {
  GameObject* hint = MakePanel("native_hint", "Hint");
  GameObject* levelUp = MakePanel("native_level_complete", "LevelUp");
  AdManager::Instance->RequestHintNativeAd();
  Run("wait 1.2");
  // Unequal truth values mean that exactly one panel has the ad; the test leaves open which.
  EXPECT_NE(ShowsAd(hint), ShowsAd(levelUp));
}

TEST_F(NativeAds, WithNoFillThePanelKeepsThePromotion) {
  ads::TestAdNetwork::Of(*engine_).SetFill(ads::Fill::kNone);
  GameObject* panel = MakePanel("native_hint", "Hint");
  AdManager::Instance->RequestHintNativeAd();
  // Longer than the 1.1 s after which the other tests see an ad, so a late one would be noticed.
  Run("wait 2");
  EXPECT_FALSE(ShowsAd(panel));
  EXPECT_FALSE(manager().nativeLoaded);
}

class MoreGames : public NativeAds {
 protected:
  void SetUp() override {
    // The base set-up must run first: it creates the engine that the scene is loaded into.
    NativeAds::SetUp();
    engine_->LoadScene("More Games");
    Run("wait 0.1\nexpect-scene \"More Games\"");
  }
  CrossPromo& promo() { return *CrossPromo::instance; }
  std::string Playing(int i) {
    return promo().gameAnimators[static_cast<std::size_t>(i)]->currentStateName();
  }
};

TEST_F(MoreGames, ThePromotionsAnimateInTurnAndLoop) {
  EXPECT_EQ(Playing(0), "Bounce");
  EXPECT_FALSE(promo().gameAnimators[1]->enabled());
  Run("wait 1.6");  // the first ends and hands over
  EXPECT_EQ(Playing(0), "idle");
  EXPECT_EQ(Playing(1), "Bounce");
  // Three promotions of roughly 1.6 s each make a round of 4.8 s, so after 1.6 + 3.2 s the first
  // one plays again.
  Run("wait 3.2");  // the second, then the third
  EXPECT_EQ(Playing(1), "idle");
  EXPECT_EQ(Playing(0), "Bounce");
  EXPECT_EQ(Playing(2), "idle");
}

TEST_F(MoreGames, TheFirstTapSwitchesToTheSecondTitleAndLaterTapsKeepIt) {
  Run("tap Canvas/Featured/ZorvanePromo");
  EXPECT_EQ(engine_->services().prefs().GetInt(keys::kCrossPromoPressed, 0), 1);
  EXPECT_EQ(promo().url, promo().sleuthmire2StoreUrl);
  Run("expect-text Canvas/Featured/GameText \"Sleuthmire 2\"");
  // Seven serves as a marker: had the second tap stored 1 again, it would be gone.
  engine_->services().prefs().SetInt(keys::kCrossPromoPressed, 7);
  Run("tap Canvas/Featured/Sleuthmire2Promo");
  EXPECT_EQ(engine_->services().prefs().GetInt(keys::kCrossPromoPressed, 0), 7);
  EXPECT_EQ(promo().url, promo().sleuthmire2StoreUrl);
}

TEST_F(MoreGames, HomeAndTheBackKeyLeadToTheMainMenu) {
  Run("tap Canvas/Home\nwait 0.5\nexpect-scene \"Main Menu\"");
  // The home button has already left the scene, so it is loaded again for the back key.
  engine_->LoadScene("More Games");
  Run("wait 0.1\nkey back\nwait 0.5\nexpect-scene \"Main Menu\"");
}

}  // namespace
}  // namespace zv
