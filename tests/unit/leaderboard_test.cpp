/*
 * Tests the leaderboard at two levels: the LocalLeaderboard service alone on a temporary folder,
 * then the whole game driven by scripts. The service tests reopen the folder to see what was kept,
 * how bad file content is treated and what happens at the limits of int. The game tests start from
 * a stored highest level, solve doors and check which rises are posted, how being signed out
 * changes that, and how the menu button brings up the board.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "sdk/leaderboard/leaderboard_board.hpp"
#include "sdk/leaderboard/local_leaderboard.hpp"
#include "services/leaderboard_controller.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr const char* kBoard = "zorvane_highest_level";

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// service opens it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(LocalLeaderboard, KeepsTheBestScoreAndTheReportsAcrossRestarts) {
  test::TempDir dir;
  {
    // This service ends with the inner scope, which stands for a restart: the next one opens the
    // same folder afresh.
    LocalLeaderboard service(dir.path());
    service.SignIn(nullptr);
    // The 5 after the 7 leaves the best alone but still counts as a report, hence 7 and 3.
    for (const int score : {3, 7, 5}) service.ReportScore(score, kBoard, nullptr);
  }
  LocalLeaderboard again(dir.path());
  const auto board = again.Find(kBoard);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->best, 7);
  EXPECT_EQ(board->reports, 3);
  EXPECT_FALSE(again.IsSignedIn());  // a sign-in lasts one session
  EXPECT_FALSE(again.Find("another board"));
}

TEST(LocalLeaderboard, RefusesScoresItCannotTakeAndSaysSo) {
  test::TempDir dir;
  LocalLeaderboard service(dir.path());
  std::vector<bool> outcomes;
  const auto record = [&](bool ok) { outcomes.push_back(ok); };

  service.ReportScore(4, kBoard, record);  // signed out
  service.SetSignInAvailable(false);
  service.SignIn(record);
  EXPECT_FALSE(service.IsSignedIn());
  service.SetSignInAvailable(true);
  service.SignIn(record);
  ASSERT_TRUE(service.IsSignedIn());
  // A folder where the file belongs: the report fails and the board stays as it was.
  std::filesystem::create_directory(dir / LocalLeaderboard::kFileName);
  service.ReportScore(9, kBoard, record);
  // In call order: the report while signed out, the sign-in while unavailable, the sign-in that
  // works, the report that cannot be written. Nothing runs between the calls and this check, so
  // the callbacks must have been called by now.
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false, true, false}));
  EXPECT_FALSE(service.Find(kBoard));
}

TEST(LocalLeaderboard, CountsNearTheIntLimitStopThere) {
  // The count stops at 2147483647 instead of wrapping to a negative number, while the best can
  // still rise from 5 to 9. In the last row the lowest int is a valid best, and 0 beats it.
  const struct {
    const char* file;
    int score;
    LocalLeaderboard::Board after;
  } cases[] = {
      {R"({"boards": {"b": {"best": 5, "reports": 2147483647}}})", 9, {9, 2147483647}},
      {R"({"boards": {"b": {"best": 2147483647, "reports": 2147483646}}})",
       9,
       {2147483647, 2147483647}},
      {R"({"boards": {"b": {"best": -2147483648, "reports": 1}}})", 0, {0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    test::TempDir dir;
    WriteText(dir / LocalLeaderboard::kFileName, c.file);
    {
      LocalLeaderboard service(dir.path());
      service.SignIn(nullptr);
      service.ReportScore(c.score, "b", nullptr);
    }
    const auto board = LocalLeaderboard(dir.path()).Find("b");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->best, c.after.best);
    EXPECT_EQ(board->reports, c.after.reports);
  }
}

TEST(LocalLeaderboard, AFileThatIsNotABoardFileCountsAsEmptyBoards) {
  // 4294967303 is 2^32 + 7, which would pass as 7 if cut to 32 bits; 2147483648 and -2147483649
  // lie just outside int on either side.
  for (const std::string text :
       {"", "not json", "[]", R"({"boards": 3})",
        R"({"boards": {"b": {"best": "7", "reports": 1}}})", R"({"boards": {"b": {"best": 7}}})",
        // Numbers no board could have been saved with.
        R"({"boards": {"b": {"best": 7, "reports": 2147483648}}})",
        R"({"boards": {"b": {"best": 7, "reports": -1}}})",
        R"({"boards": {"b": {"best": 4294967303, "reports": 1}}})",
        R"({"boards": {"b": {"best": -2147483649, "reports": 1}}})",
        R"({"boards": {"b": {"best": 7, "reports": 1.5}}})"}) {
    SCOPED_TRACE(text);
    test::TempDir dir;
    WriteText(dir / LocalLeaderboard::kFileName, text);
    LocalLeaderboard service(dir.path());
    EXPECT_FALSE(service.Find("b"));
    service.SignIn(nullptr);
    service.ReportScore(2, "b", nullptr);
    // The score of 2 wins even where the file named a 7, because nothing of a refused file is
    // kept, and the report replaces it with one that reads back.
    EXPECT_EQ(LocalLeaderboard(dir.path()).Find("b")->best, 2);
  }
}

// The real game from its first scene; the last block of levels is played by
// typing the codes its scene lists.
class Leaderboard : public ::testing::Test {
 protected:
  // The highest level is stored before Boot so that the game starts from it: 230 / 12 is 19 in
  // whole numbers, the scene the first test expects.
  void Start(int maxLevel) {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    engine_->services().prefs().SetInt(keys::kMaxLevel, maxLevel);
    engine_->Boot();
    Run("wait 1.6");
  }
  // The ASSERT needs a void function and leaves only this helper, so a test carries on after a
  // failed script.
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  // Types the code that the current scene lists for its panel, then waits long enough for the game
  // to move on, so that a second call solves the next level. The controller is looked up on each
  // call because a scene change can replace it.
  void SolveTheDoor() {
    GameplayController& level = *GameplayController::instance;
    Run("press " + level.solutions.at(static_cast<std::size_t>(level.scenePanelNumber)) +
        "\nwait 3");
  }
  LocalLeaderboard& service() { return LocalLeaderboard::Of(*engine_); }
  // A board that does not exist yet reads as a default one, so tests can expect 0 reports before
  // the first post.
  LocalLeaderboard::Board Posted() {
    return service().Find(kBoard).value_or(LocalLeaderboard::Board{});
  }

  // The engine is declared last and so destroyed first, while its registry and data folder still
  // exist.
  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(Leaderboard, SignedInAtStartEachNewHighestLevelIsPostedAndAReplayIsNot) {
  Start(230);
  ASSERT_EQ(engine_->activeScene().name(), "Gameplay19");
  ASSERT_TRUE(service().IsSignedIn());
  EXPECT_EQ(Posted().reports, 0);
  SolveTheDoor();
  EXPECT_EQ(Posted().best, 231);
  EXPECT_EQ(Posted().reports, 1);
  SolveTheDoor();
  EXPECT_EQ(Posted().best, 232);
  EXPECT_EQ(Posted().reports, 2);

  // Set before the load so that the scene opens on level 229. Solving it leads to 230, still below
  // the highest of 232, and the report count shows that nothing was sent.
  SelectLevel::selectedLevel = 229;
  engine_->LoadScene("Gameplay19");
  Run("wait 0.1");
  SolveTheDoor();
  EXPECT_EQ(SelectLevel::selectedLevel, 230);
  EXPECT_EQ(Posted().reports, 2);
  EXPECT_EQ(Posted().best, 232);
}

TEST_F(Leaderboard, SignedOutARiseIsLostAndTheNextOneAfterSigningInIsPosted) {
  Start(230);
  service().SignOut();
  SolveTheDoor();
  EXPECT_EQ(engine_->services().prefs().GetInt(keys::kMaxLevel), 231);
  EXPECT_FALSE(service().Find(kBoard));

  // The leaderboard button while signed out only signs in: no board comes up.
  LeaderboardController::instance->OpenLeaderBoardsScore();
  EXPECT_TRUE(service().IsSignedIn());
  EXPECT_EQ(LeaderboardBoard::shown.get(), nullptr);
  SolveTheDoor();
  EXPECT_EQ(Posted().best, 232);
  // One report only: the rise to 231 made while signed out is not sent later.
  EXPECT_EQ(Posted().reports, 1);
}

TEST_F(Leaderboard, TheMenuButtonShowsTheBoardOnceSignedInAndSigningOutThereHolds) {
  Start(230);
  SolveTheDoor();
  SceneLoader::Go(*engine_, "Main Menu");
  Run("wait 3");
  Run("tap Canvas/Menu/Leaderboard\nwait 0.3");
  Run("expect-text **/LeaderboardBoard/Card/Best 231");
  EXPECT_TRUE(service().IsSignedIn());
  EXPECT_EQ(Posted().reports, 1);  // looking at the board posts nothing

  Run("tap **/LeaderboardBoard/Card/SignOut\nexpect-inactive **/LeaderboardBoard");
  EXPECT_FALSE(service().IsSignedIn());
  // After signing out, the first tap only signs in again; it takes the second tap below to show
  // the board.
  Run("tap Canvas/Menu/Leaderboard\nwait 0.3\nexpect-inactive **/LeaderboardBoard");
  EXPECT_TRUE(service().IsSignedIn());
  Run("tap Canvas/Menu/Leaderboard\nwait 0.3\ntap **/LeaderboardBoard/Card/Dismiss");
  Run("expect-inactive **/LeaderboardBoard");
}

TEST_F(Leaderboard, TheButtonTakenOverByTheControllerOpensTheBoardAlone) {
  Start(230);
  SceneLoader::Go(*engine_, "Main Menu");
  Run("wait 3");
  LeaderboardController& controller = *LeaderboardController::instance;
  controller.GetTheButton();
  ASSERT_TRUE(controller.leaderboardBtn);
  EXPECT_EQ(&controller.leaderboardBtn->gameObject(), engine_->Find("Canvas/Menu/Leaderboard"));
  // onClick is empty after the takeover, yet the tap below must still bring up the board. It shows
  // 0 because no door was solved.
  EXPECT_TRUE(controller.leaderboardBtn->onClick.empty());
  Run("tap Canvas/Menu/Leaderboard\nwait 0.3\nexpect-text **/LeaderboardBoard/Card/Best 0");
}

}  // namespace
}  // namespace zv
