/*
 * Checks the share control on a level screen: the picture it saves, the texts that go with it and
 * the state it leaves the screen in. A capture starts with captureScreenshot or a tap on the
 * button, changes what is visible, and is over after the next engine step. The tests therefore
 * look at the screen and at the file on either side of that step.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "economy/top_panel_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/core/templates.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/render/offscreen_renderer.hpp"
#include "engine/render/png_file.hpp"
#include "engine/ui/canvas.hpp"
#include "services/share_screen_controller.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr double kFrame = 1.0 / 60;

// The colours of a frame, alpha left out: the shared picture has none.
std::vector<std::uint32_t> Colours(const Pixels& p) {
  // Only the low 24 bits are kept, so 0x80ff8000 and 0xffff8000 both become 0x00ff8000.
  std::vector<std::uint32_t> out(p.rgba.size());
  std::transform(p.rgba.begin(), p.rgba.end(), out.begin(),
                 [](std::uint32_t c) { return c & 0xffffffu; });
  return out;
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A level screen with its share control.
class ShareScreen : public ::testing::Test {
 protected:
  // The saved level must be set before Boot, as it decides which scene the game goes to. Three
  // seconds are enough to get past the intro to Gameplay19, where the share control is looked up.
  void SetUp() override {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    engine_->services().prefs().SetInt(keys::kMaxLevel, 230);
    engine_->Boot();
    Run("wait 3");
    ASSERT_EQ(engine_->activeScene().name(), "Gameplay19");
    share_ = engine_->FindObjectOfType<ShareScreenController>();
    ASSERT_NE(share_, nullptr);
  }
  // Screens without a share control of their own get one on their canvas.
  void Place() {
    GameObject* canvas = nullptr;
    for (const auto& root : engine_->activeScene().roots()) {
      // If several roots hold a canvas, the last one is used.
      if (Canvas* c = root->GetComponentInChildren<Canvas>()) canvas = &c->gameObject();
    }
    ASSERT_NE(canvas, nullptr);
    share_ = engine_->Instantiate(engine_->templates().Get("share/share_screen"), canvas)
                 ->GetComponent<ShareScreenController>();
    ASSERT_NE(share_, nullptr);
    Run("wait 0.1");
  }
  // A failed assertion here ends only this helper, not the test that called it; the script's
  // output is added to the failure message.
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  Pixels Frame() { return *engine_->services().offscreen().Render(*engine_); }
  std::filesystem::path Shared() { return dir_ / ShareScreenController::kScreenshotName; }
  // Usable only in a scene with a coin bar, since the instance is dereferenced unchecked.
  GameObject& coinBar() { return TopPanelScript::instance->gameObject(); }

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
  // Points into the current scene, so it has to be set again after a scene change, as Place does.
  ShareScreenController* share_ = nullptr;
};

TEST_F(ShareScreen, ThePictureHasTheWatermarkAndNeitherTheButtonNorTheCoinBar) {
  ASSERT_TRUE(TopPanelScript::instance);
  // The expected picture is made by hand: the same three objects are switched as the capture
  // should switch them, a frame is drawn, and they are put back before the real capture starts.
  const Pixels live = Frame();
  share_->shareButton->SetActive(false);
  coinBar().SetActive(false);
  share_->watermark->SetActive(true);
  const Pixels asShared = Frame();
  share_->shareButton->SetActive(true);
  coinBar().SetActive(true);
  share_->watermark->SetActive(false);

  share_->captureScreenshot();
  engine_->Step(kFrame);
  // The frame is over: what the screen shows next is the level screen as it was.
  EXPECT_FALSE(share_->watermark->activeSelf());
  EXPECT_TRUE(share_->shareButton->activeSelf());
  EXPECT_TRUE(coinBar().activeSelf());
  EXPECT_EQ(Colours(Frame()), Colours(live));

  const auto picture = ReadPng(Shared());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1080);
  EXPECT_EQ(picture->height, 1920);
  EXPECT_EQ(Colours(*picture), Colours(asShared));
  // Without this the comparison above would prove little, as it would also hold if the watermark,
  // button and coin bar made no visible difference.
  EXPECT_NE(Colours(*picture), Colours(live));
  // 24-bit colour: the PNG header's colour type is RGB (2), 8 bits a channel.
  const auto bytes = FileBytes(Shared());
  // A PNG starts with an 8-byte signature, then 4 bytes of length, 4 of chunk type, 4 of width and
  // 4 of height. That puts the bit depth at offset 24 and the colour type at 25.
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[24], 8);
  EXPECT_EQ(bytes[25], 2);
}

TEST_F(ShareScreen, TheLiveScreenNeverShowsTheWatermarkAtAFrameBoundary) {
  Run("tap **/Share/ShareButton");
  EXPECT_TRUE(std::filesystem::exists(Shared()));
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_FALSE(share_->watermark->activeSelf());
    engine_->Step(kFrame);
  }
}

// The main menu has no coin bar: the capture goes on without one.
TEST_F(ShareScreen, SharingAgainElsewhereReplacesTheOnePicture) {
  Run("tap **/Share/ShareButton\nwait 0.1");
  const auto first = FileBytes(Shared());
  SceneLoader::Go(*engine_, "Main Menu");
  Run("wait 3");
  Place();
  Run("tap **/Share/ShareButton\nwait 0.1");
  EXPECT_NE(FileBytes(Shared()), first);
  std::vector<std::string> files;
  // Counting temporary files along with pictures shows that the second capture neither added a
  // picture nor left a half-written one behind.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    if (entry.path().extension() == ".png" ||
        entry.path().filename().string().find(".tmp") != std::string::npos) {
      files.push_back(entry.path().filename().string());
    }
  }
  EXPECT_EQ(files, std::vector<std::string>{ShareScreenController::kScreenshotName});
}

TEST_F(ShareScreen, TheTextsAreTheChallengeWithCheersOnALineOfItsOwn) {
  share_->captureScreenshot();
  engine_->Step(kFrame);
  EXPECT_EQ(share_->screenshotName, "Zorvane_highscore.png");
  EXPECT_EQ(share_->shareSubject, "I challenge you to beat my high score in Zorvane");
  EXPECT_EQ(share_->shareMessage,
            "Can you find the Zorvane to escape this room?. Get the Zorvane app from the link "
            "below. \nCheers\nhttps://example.org/zorvane/store");
}

TEST_F(ShareScreen, LeavingMidCapturePutsTheScreenBack) {
  share_->captureScreenshot();
  ASSERT_TRUE(share_->watermark->activeSelf());
  // Switching the control off must undo the capture at once, so the screen is checked before
  // another step runs. The step that follows shows that the abandoned capture writes no file.
  share_->gameObject().SetActive(false);
  EXPECT_FALSE(share_->watermark->activeSelf());
  EXPECT_TRUE(coinBar().activeSelf());
  engine_->Step(kFrame);
  EXPECT_FALSE(std::filesystem::exists(Shared()));
  // A coin bar the capture did not hide stays hidden afterwards.
  share_->gameObject().SetActive(true);
  coinBar().SetActive(false);
  share_->captureScreenshot();
  engine_->Step(kFrame);
  EXPECT_FALSE(coinBar().activeSelf());
  EXPECT_TRUE(std::filesystem::exists(Shared()));
}

}  // namespace
}  // namespace zv
