/*
 * Runs a headless engine on the game's assets and checks what happens as scenes follow one
 * another. A test calls Start for an engine on a fresh data folder, lets time pass in fixed frames
 * with Wait, then reads the active scene or the objects in it. The cases cover where the intro
 * leads, which instances outlive a scene change, and how a panel's anchors track the safe area.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/game_components.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/profile_manager.hpp"
#include "shell/scene_flow/game_helper.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/sound/music_controller.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr double kFrame = 1.0 / 60;

// The game from its first scene, on fresh saves holding `maxLevel`.
class SceneFlow : public ::testing::Test {
 protected:
  // The old engine goes before the data folder it was set up on is replaced. The level is saved
  // before Boot so that the first scene can find it; at 0 the key is not written at all.
  void Start(int maxLevel = 0) {
    engine_.reset();
    dir_ = std::make_unique<test::TempDir>();
    EngineConfig config;
    config.assetsDir = test::assetsDir();
    config.dataDir = dir_->path();
    config.headless = true;
    config.seed = 3;
    engine_ = std::make_unique<Engine>(config, registry_);
    if (maxLevel > 0) engine_->services().prefs().SetInt(keys::kMaxLevel, maxLevel);
    engine_->Boot();
  }
  void Wait(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) engine_->Step(kFrame);
  }
  std::string SceneName() { return engine_->activeScene().name(); }

  SceneFlow() {
    RegisterEngineComponents(registry_);
    RegisterGameComponents(registry_);
  }

  ComponentRegistry registry_;
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(SceneFlow, TheIntroSendsThePlayerToTheSceneOfTheirNextLevel) {
  // The names fit a whole division by 12: 13 / 12 gives 1 and 239 / 12 gives 19, while 240 / 12
  // would give 20 and leads to the level menu instead.
  const struct {
    int maxLevel;
    const char* scene;
  } cases[] = {{0, "Gameplay0"}, {13, "Gameplay1"}, {239, "Gameplay19"}, {240, "Level Menu"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxLevel);
    Start(c.maxLevel);
    // The two waits bracket the moment of the change: still the intro after about 87 frames, gone
    // some 6 frames later.
    Wait(1.45);
    EXPECT_EQ(SceneName(), "Intro");
    Wait(0.1);
    EXPECT_EQ(SceneName(), c.scene);
  }
}

TEST_F(SceneFlow, PersistentServicesKeepTheirFirstInstanceAcrossScenes) {
  Start();
  Wait(1.6);
  ProfileManager* profile = ProfileManager::Instance.get();
  ASSERT_NE(profile, nullptr);
  // Values written at run time mark this instance, so the checks after the change test its state
  // as well as its address.
  profile->isChallenged = true;
  profile->rewardLevelsCompleted = 3;
  SceneLoader* loader = SceneLoader::Instance.get();
  MusicController* music = MusicController::instance.get();
  // The level menu holds copies of every persistent service; they go at once.
  SceneLoader::Go(*engine_, "Level Menu");
  Wait(0.1);
  ASSERT_EQ(SceneName(), "Level Menu");
  EXPECT_EQ(ProfileManager::Instance.get(), profile);
  EXPECT_EQ(SceneLoader::Instance.get(), loader);
  EXPECT_EQ(MusicController::instance.get(), music);
  EXPECT_EQ(loader->currentActivescreen, "Level Menu");
  std::vector<ProfileManager*> profiles;
  engine_->FindObjectsOfType(profiles);
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_TRUE(profiles[0]->isChallenged);
  EXPECT_EQ(profiles[0]->rewardLevelsCompleted, 3);
  // The game helper's copy gives up only its component.
  std::vector<GameHelper*> helpers;
  engine_->FindObjectsOfType(helpers);
  EXPECT_EQ(helpers.size(), 1u);
  EXPECT_NE(engine_->activeScene().FindPath("GameHelper"), nullptr);
}

TEST_F(SceneFlow, SafeAreaAnchorsFollowTheDevicesSafeArea) {
  Start();
  GameObject* panel = engine_->CreateObject("Panel");
  panel->rect();
  auto* fitter = panel->AddComponent<SafeArea>();
  EXPECT_EQ(fitter->Panel.get(), panel);
  EXPECT_EQ(panel->rect().anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(panel->rect().anchorMax, (Vec2{1, 1}));
  // A notch of 96 units at the top and a bar of 48 at the bottom.
  engine_->services().SetSafeArea({0, 48, 1080, 1920 - 48 - 96});
  engine_->Step(kFrame);
  // The bottom edge is 48 / 1920 = 0.025 of the height. The top edge is 48 + 1776 = 1824 units up,
  // which is 0.95.
  EXPECT_EQ(panel->rect().anchorMin, (Vec2{0, 48.0f / 1920}));
  EXPECT_EQ(panel->rect().anchorMax, (Vec2{1, (1920.0f - 96) / 1920}));
  EXPECT_EQ(fitter->LastSafeArea, (SafeArea::Area{0, 48, 1080, 1920 - 48 - 96}));
}

}  // namespace
}  // namespace zv
