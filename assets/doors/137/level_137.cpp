/*
 * Cards are turned up, compared and settled here, with one index serving as card number, button,
 * animator and face. `Start` fills the lists that `PickAPuzzle` and `AddListeners` rely on, so it
 * must run before them. `PickAPuzzle` records two cards and starts `CheckMatch`, which judges them
 * after a pause and then clears the two guess flags.
 */
#include "assets/doors/137/level_137.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level137::Describe(FieldSet& f) {
  f.field("gameGuess", &Level137::gameGuess)
      .field("puzzlePanel", &Level137::puzzlePanel)
      .field("gamePuzzleSprites", &Level137::gamePuzzleSprites)
      .field("puzzleBackgroundImage", &Level137::puzzleBackgroundImage)
      .field("code", &Level137::code)
      .op("PickAPuzzle", &Level137::PickAPuzzle)
      .op("ResetGamePlay", &Level137::ResetGamePlay)
      .op("AddListeners", &Level137::AddListeners);
}

void Level137::Start() {
  // Emptying both lists first keeps entry i equal to card i if this runs again.
  puzzleButtons.clear();
  puzzleButtonAnims.clear();
  for (int i = 0; i < 2 * gameGuess; ++i) {
    GameObject& card = kit::Child(puzzlePanel, i);
    Button* button = card.GetComponent<Button>();
    if (!button) throw MissingReference("card " + card.name() + " has no button");
    puzzleButtons.emplace_back(button);
    puzzleButtonAnims.emplace_back(&kit::AnimatorOf(card));
  }
}

void Level137::PickAPuzzle() {
  const int i = kit::NumberOf(kit::TappedControl(engine()));
  if (i < 0 || static_cast<std::size_t>(i) >= puzzleButtons.size() ||
      static_cast<std::size_t>(i) >= gamePuzzleSprites.size())
    throw MissingReference("no card numbered " + std::to_string(i));
  const std::string& face = gamePuzzleSprites[static_cast<std::size_t>(i)].name;
  if (!firstGuess) {
    firstGuess = true;
    firstGuessIndex = i;
    firstGuessPuzzle = face;
    TurnUp(i);
    return;
  }
  // The card already face up cannot be its own pair: a second tap on it waits
  // for another card.
  if (secondGuess || i == firstGuessIndex) return;
  // With this flag set, further taps are ignored while the two cards are being judged.
  secondGuess = true;
  secondGuessIndex = i;
  secondGuessPuzzle = face;
  TurnUp(i);
  StartCoroutine(CheckMatch());
  ++countTryGuesses;
}

void Level137::TurnUp(int i) {
  kit::PlayState(puzzleButtonAnims[static_cast<std::size_t>(i)], "TurnUp");
  // The face is passed by value, so the coroutine keeps its own copy across the wait.
  StartCoroutine(ShowFace(i, gamePuzzleSprites[static_cast<std::size_t>(i)]));
}

// The face (or the back) comes halfway through the turn, when the card is edge on.
Routine Level137::ShowFace(int i, PictureRef face) {
  co_await WaitForSeconds{kFaceSeconds};
  const Ref<Button>& button = puzzleButtons[static_cast<std::size_t>(i)];
  if (!button) co_return;
  if (Image* image = button->gameObject().GetComponent<Image>()) image->picture = face;
}

Routine Level137::CheckMatch() {
  co_await WaitForSeconds{kLookSeconds};
  const int cards[2] = {firstGuessIndex, secondGuessIndex};
  // Faces are compared by picture name, so two separate entries with the same name make a pair.
  if (firstGuessPuzzle == secondGuessPuzzle) {
    for (int c : cards) kit::PlayState(puzzleButtonAnims[static_cast<std::size_t>(c)], "FadeOut");
    ++countCorrectGuesses;
    if (countCorrectGuesses == gameGuess) kit::Show(code);
  } else {
    for (int c : cards) {
      kit::PlayState(puzzleButtonAnims[static_cast<std::size_t>(c)], "TurnBack");
      StartCoroutine(ShowFace(c, puzzleBackgroundImage));
    }
  }
  // The back picture comes 0.2 seconds into this 0.3 second wait, so it is in place before new
  // taps count, 1.3 seconds after the second tap.
  co_await WaitForSeconds{kSettleSeconds};
  firstGuess = false;
  secondGuess = false;
}

// Only the flags and counts go back; the pictures on the cards, their animations and `code` are
// not touched.
void Level137::ResetGamePlay() {
  firstGuess = false;
  secondGuess = false;
  countTryGuesses = 0;
  countCorrectGuesses = 0;
}

void Level137::AddListeners() {
  for (const Ref<Button>& button : puzzleButtons) {
    if (!button) continue;
    // Both kinds of handler are emptied first, so running this twice still leaves one
    // `PickAPuzzle` call per tap.
    button->onClick.calls.clear();
    button->listeners.clear();
    button->listeners.push_back([self = Ref<Level137>(this)] {
      if (self) self->PickAPuzzle();
    });
  }
}

}  // namespace zv
