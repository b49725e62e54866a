/*
 * Runs the first scene and follows the sound volumes and the music switch between the controller,
 * its two players and the stored preferences. Start builds a new engine over the same data folder,
 * so a second call acts as a restart that finds what the first one stored. Values passed to it are
 * written before Boot, because the controller has to find them when it starts.
 */
#include "shell/sound/music_controller.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/game_components.hpp"
#include "shell/save/pref_keys.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// The intro on the real assets, whose sound controller holds both players.
class Sound : public ::testing::Test {
 protected:
  Sound() {
    RegisterEngineComponents(registry_);
    RegisterGameComponents(registry_);
  }
  void Start(std::optional<float> music = {}, std::optional<float> sfx = {}) {
    // The old engine goes first, so that two engines never share the data folder or the
    // controller's static instance.
    engine_.reset();
    EngineConfig config;
    config.assetsDir = test::assetsDir();
    config.dataDir = dir_.path();
    config.headless = true;
    config.seed = 7;
    engine_ = std::make_unique<Engine>(config, registry_);
    if (music) Prefs().SetFloat(keys::kMusicVolume, *music);
    if (sfx) Prefs().SetFloat(keys::kSfxVolume, *sfx);
    engine_->Boot();
    engine_->Step(0.02);
    ASSERT_TRUE(MusicController::instance);
  }
  PrefsStore& Prefs() { return engine_->services().prefs(); }
  MusicController& Controller() { return *MusicController::instance; }
  float MusicVolume() { return Controller().musicSource->GetVolume(); }
  float SfxVolume() { return Controller().sfxSource->GetVolume(); }

  // Declared before the engine, which uses the registry and the folder and so must be destroyed
  // first.
  ComponentRegistry registry_;
  test::TempDir dir_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(Sound, AFreshInstallPlaysAtFullVolumeAndStoredVolumesComeBack) {
  Start();
  EXPECT_EQ(MusicVolume(), 1.0f);
  EXPECT_EQ(SfxVolume(), 1.0f);
  Start(0.25f, 0.0f);
  EXPECT_EQ(MusicVolume(), 0.25f);
  EXPECT_EQ(SfxVolume(), 0.0f);
}

TEST_F(Sound, TheSlidersStoreMusicAndSfxAndOnlyTheirTypeNamesWork) {
  Start();
  Controller().ChangeVolume("sfx", 0.1f);
  Controller().ChangeVolume("", 0.1f);
  Controller().ChangeVolume("Music", 0.1f);
  EXPECT_EQ(SfxVolume(), 1.0f);
  EXPECT_EQ(MusicVolume(), 1.0f);
  // Neither the rejected names nor the start-up itself may write a volume; a fresh install keeps
  // these keys absent.
  EXPECT_FALSE(Prefs().HasKey(keys::kSfxVolume));
  EXPECT_FALSE(Prefs().HasKey(keys::kMusicVolume));

  Controller().ChangeSoundVolume(0.0f);
  Controller().ChangeMusicVolume(0.4f);
  EXPECT_EQ(SfxVolume(), 0.0f);
  EXPECT_EQ(MusicVolume(), 0.4f);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs().GetFloat(keys::kSfxVolume, -1), 0.0f);
  EXPECT_EQ(Prefs().GetFloat(keys::kMusicVolume, -1), 0.4f);
  // An effect on a silenced player still plays, at no volume.
  Controller().PlaySoundButtonClick();
  EXPECT_EQ(SfxVolume(), 0.0f);
}

TEST_F(Sound, TheMusicSwitchIsStoredAndDrivesTheMusicPlayer) {
  Start();
  Controller().PlayBackgroundMusic(false);
  EXPECT_EQ(Prefs().GetInt(keys::kPlayMusic, -1), 0);
  EXPECT_FALSE(Controller().IsMusicOn());
  Controller().PlayBackgroundMusic(true);
  EXPECT_EQ(Prefs().GetInt(keys::kPlayMusic, -1), 1);
  EXPECT_TRUE(Controller().IsMusicOn());
}

TEST_F(Sound, ALaterControllerLeavesTheFirstInChargeWithItsVolumes) {
  Start();
  // The address is kept because loading the scene again brings in a second controller; the first
  // has to stay the instance, with the volume set on the next line.
  MusicController* first = &Controller();
  Controller().ChangeMusicVolume(0.3f);
  engine_->LoadScene("Intro");
  engine_->Step(0.02);
  engine_->Step(0.02);
  EXPECT_EQ(&Controller(), first);
  EXPECT_EQ(MusicVolume(), 0.3f);
}

}  // namespace
}  // namespace zv
