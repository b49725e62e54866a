#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/button.hpp"

namespace zv {

// Connects the game to the leaderboard service: signs the player in at start,
// posts the highest level reached, and serves the leaderboard buttons of the
// main menu and the pause panel. One lives in the first scene for the whole
// run; `instance` is empty in runs that never loaded it.
class LeaderboardController : public Component {
 public:
  static Ref<LeaderboardController> instance;

  // The one board scores go to (a setting of the scene).
  std::string leaderboardId = "zorvane_highest_level";
  Ref<Button> leaderboardBtn;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Start() override;

  // Reports `level` when signed in; a score is never kept for later.
  void PostScore(int level);
  // Signed out: starts a sign-in. Signed in: shows the board.
  void OpenLeaderBoardsScore();
  // Takes over the current scene's "Leaderboard" button for OpenLeaderBoardsScore.
  void GetTheButton();
};

}  // namespace zv
