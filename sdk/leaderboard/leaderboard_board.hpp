#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// The leaderboard service's own view of one board, over whatever screen asked
// for it: the local player's best score, a way to sign out, a close control.
class LeaderboardBoard : public Component {
 public:
  static constexpr const char* kTemplate = "leaderboard/board";
  // The board shown last; empty once its scene is gone.
  static Ref<LeaderboardBoard> shown;

  Ref<Text> bestText;
  std::string boardId;

  static void Describe(FieldSet& f);
  void OnEnable() override;

  void SignOut();
  void Close();

  // Puts the view of `boardId` in front of the current scene's first canvas,
  // made on first use in a scene and reused after that. Null when the scene has
  // no canvas.
  static LeaderboardBoard* Show(Engine& engine, const std::string& boardId);

 private:
  void Refresh();
};

}  // namespace zv
