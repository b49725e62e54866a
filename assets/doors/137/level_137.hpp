#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/button.hpp"

namespace zv {

// A memory game of `gameGuess` pairs: the first 2 × gameGuess children of
// `puzzlePanel` are the cards, card i named i, with a button, an image and an
// animator ("TurnUp", "TurnBack", "FadeOut"). Two cards turned up stay a moment;
// a pair (faces of one picture name) fades away, anything else turns back.
// Every pair found shows `code`.
class Level137 : public Component {
 public:
  static constexpr float kFaceSeconds = 0.2f;
  static constexpr float kLookSeconds = 1.0f;
  static constexpr float kSettleSeconds = 0.3f;

  int gameGuess = 0;
  Ref<GameObject> puzzlePanel;
  std::vector<PictureRef> gamePuzzleSprites;
  PictureRef puzzleBackgroundImage;
  Ref<GameObject> code;

  std::vector<Ref<Button>> puzzleButtons;
  std::vector<Ref<Animator>> puzzleButtonAnims;
  bool firstGuess = false;
  bool secondGuess = false;
  int firstGuessIndex = 0;
  int secondGuessIndex = 0;
  std::string firstGuessPuzzle;
  std::string secondGuessPuzzle;
  int countTryGuesses = 0;
  int countCorrectGuesses = 0;

  static void Describe(FieldSet& f);

  void Start() override;
  void PickAPuzzle();
  void ResetGamePlay();
  void AddListeners();

 private:
  void TurnUp(int i);
  Routine ShowFace(int i, PictureRef face);
  Routine CheckMatch();
};

}  // namespace zv
