/*
 * Shows one reusable panel over the current scene's first canvas, filled with the best score
 * LocalLeaderboard holds. Show finds or instantiates the panel, points it at a board id, activates
 * it and refreshes its text. Close only deactivates the object, so a later Show can reuse it
 * through `shown`.
 */
#include "sdk/leaderboard/leaderboard_board.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/canvas.hpp"
#include "sdk/leaderboard/local_leaderboard.hpp"

namespace zv {

Ref<LeaderboardBoard> LeaderboardBoard::shown;

namespace {

GameObject* FirstCanvas(Engine& engine) {
  for (const auto& root : engine.activeScene().roots()) {
    if (Canvas* canvas = root->GetComponentInChildren<Canvas>(false)) return &canvas->gameObject();
  }
  return nullptr;
}

}  // namespace

void LeaderboardBoard::Describe(FieldSet& f) {
  f.field("bestText", &LeaderboardBoard::bestText)
      .op("SignOut", &LeaderboardBoard::SignOut)
      .op("Close", &LeaderboardBoard::Close);
}

void LeaderboardBoard::OnEnable() {
  Refresh();
}

void LeaderboardBoard::Refresh() {
  if (!bestText) return;
  const auto board = LocalLeaderboard::Of(engine()).Find(boardId);
  // A board without any report shows 0, the same text as a real best of 0.
  bestText->text = std::to_string(board ? board->best : 0);
}

void LeaderboardBoard::SignOut() {
  LocalLeaderboard::Of(engine()).SignOut();
  Close();
}

void LeaderboardBoard::Close() {
  gameObject().SetActive(false);
}

LeaderboardBoard* LeaderboardBoard::Show(Engine& engine, const std::string& boardId) {
  LeaderboardBoard* board = shown.get();
  if (!board) {
    GameObject* canvas = FirstCanvas(engine);
    if (!canvas) {
      spdlog::warn("leaderboard: no canvas to show the board on");
      return nullptr;
    }
    board = engine.Instantiate(engine.templates().Get(kTemplate), canvas)
                ->GetComponent<LeaderboardBoard>();
    if (!board) return nullptr;
    shown = board;
  }
  board->boardId = boardId;
  board->gameObject().SetAsLastSibling();
  board->gameObject().SetActive(true);
  // OnEnable also refreshes, but a panel that was already active still holds the previous board's
  // score, so the text is set again once boardId has changed.
  board->Refresh();
  return board;
}

}  // namespace zv
