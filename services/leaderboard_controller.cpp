/*
 * Signs the player in to the leaderboard service at start, reports levels to one board and opens
 * that board on request. Both posting and opening first ask the service whether the player is
 * signed in. GetTheButton binds the active scene's button, so it has to be called again after a
 * scene change.
 */
#include "services/leaderboard_controller.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/singleton.hpp"
#include "sdk/leaderboard/leaderboard_board.hpp"
#include "sdk/leaderboard/local_leaderboard.hpp"

namespace zv {

Ref<LeaderboardController> LeaderboardController::instance;

namespace {

void LogSignIn(bool success) {
  spdlog::info(success ? "Auth working" : "Auth not working");
}

}  // namespace

void LeaderboardController::Describe(FieldSet& f) {
  f.field("leaderboardId", &LeaderboardController::leaderboardId)
      .op("PostScore", &LeaderboardController::PostScore)
      .op("OpenLeaderBoardsScore", &LeaderboardController::OpenLeaderBoardsScore)
      .op("GetTheButton", &LeaderboardController::GetTheButton);
}

void LeaderboardController::Awake() {
  ClaimPersistentInstance(instance, this);
}

void LeaderboardController::Start() {
  if (instance.get() != this) return;
  LocalLeaderboard::Of(engine()).SignIn(LogSignIn);
}

void LeaderboardController::PostScore(int level) {
  LocalLeaderboard& service = LocalLeaderboard::Of(engine());
  if (!service.IsSignedIn()) return;
  service.ReportScore(level, leaderboardId, nullptr);
}

void LeaderboardController::OpenLeaderBoardsScore() {
  LocalLeaderboard& service = LocalLeaderboard::Of(engine());
  if (!service.IsSignedIn()) {
    // This tap only starts the sign-in; the board does not open when it succeeds, so the player
    // has to tap again.
    service.SignIn(LogSignIn);
    return;
  }
  LeaderboardBoard::Show(engine(), leaderboardId);
}

void LeaderboardController::GetTheButton() {
  GameObject* found = nullptr;
  for (const auto& root : engine().activeScene().roots()) {
    // The root's own name is compared first, then its descendants are searched. The first match in
    // root order wins.
    found = root->name() == "Leaderboard" ? root.get() : root->FindDeep("Leaderboard", false);
    if (found) break;
  }
  leaderboardBtn = found ? found->GetComponent<Button>() : nullptr;
  if (!leaderboardBtn) {
    spdlog::info("leaderboard: no \"Leaderboard\" button in this scene");
    return;
  }
  // Clears the calls set up on the button as well as its listeners, so calling this repeatedly
  // leaves one handler and a click opens the board once.
  leaderboardBtn->onClick.calls.clear();
  leaderboardBtn->listeners.clear();
  leaderboardBtn->listeners.push_back([self = Ref<LeaderboardController>(this)] {
    if (self) self->OpenLeaderBoardsScore();
  });
}

}  // namespace zv
