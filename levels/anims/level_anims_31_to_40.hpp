#pragma once

#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// The doors of the thirties: a seven-box lid order, a four-coin order that
// writes the code, a sliding-tile board and a code sheet.
class LevelAnims31To40 : public Component {
 public:
  static constexpr int kLidOrderLength = 7;
  static constexpr int kCoinOrderLength = 4;
  static constexpr float kCoinFaceSeconds = 0.2f;
  static constexpr int kBoardRows = 4;
  static constexpr int kBoardRowLength = 4;
  static constexpr const char* kCoinCode = "4587";
  // The state a box's lid rests in; a lid in any other clip counts as open.
  static constexpr const char* kLidResting = "Idle";

  // Entry n-1 is box n, with an animator and child 1 hidden once every lid is open.
  std::vector<Ref<GameObject>> boxes;
  // Each coin is named by its number: child 0 its flipped face, child 1 its tap target.
  std::vector<Ref<GameObject>> coins;
  Ref<Animator> codeSheetAnim;
  Ref<Text> codeText;
  // The empty cell of the board, numbered like the tiles.
  Ref<GameObject> blankPos;
  // The board row by row: entry i holds what stands in cell i; tile "i+1" belongs there.
  std::vector<Ref<GameObject>> pieces;
  Ref<AudioSource> audioSource;
  SoundRef buttonClickClip;

  int buttonCounter = 1;  // the box expected next
  int coinCounter = 1;    // the coin expected next
  int pos1 = 0;           // board cell of the tapped tile in the last move
  int pos2 = 0;           // board cell of the blank in the last move

  static void Describe(FieldSet& f);

  void OpenLid();
  void OpenCodesheet();
  void FlipCoin();
  void SwapPositions();

 private:
  Routine TurnCoin(Ref<GameObject> coin);
};

}  // namespace zv
