/*
 * Holds the rules of several tap puzzles as free functions, with the progress kept in counters and
 * lists passed in by the caller. The lid and coin orders share one pattern: the object's number is
 * compared with `expected`, which advances on a match and returns to 1 otherwise. The sliding
 * board functions treat the list index as the cell, so the list must follow each move.
 */
#include "levels/toolkit/puzzle_steps.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv::kit {

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle across a wait.
Routine BlinkInTurn(std::vector<Ref<Animator>> bulbs, std::vector<int> times,
                    Ref<GameObject> onButton, Ref<GameObject> offButton) {
  for (std::size_t i = 0; i < bulbs.size(); ++i) {
    for (int k = 0; k < times.at(i); ++k) {
      PlayState(bulbs[i], "bulbBlink");
      co_await WaitForSeconds{kBlinkOnSeconds};
      PlayState(bulbs[i], "Idle");
      co_await WaitForSeconds{kBlinkOffSeconds};
    }
  }
  Show(onButton);
  Hide(offButton);
}

void StepLidOrder(const std::vector<Ref<GameObject>>& boxes, GameObject& tapped, int& expected,
                  int orderLength, std::string_view resting) {
  const int n = NumberOf(tapped);
  if (n == expected) {
    PlayState(AnimatorOf(*boxes.at(static_cast<std::size_t>(n - 1))), "LidOpen");
    ++expected;
    if (n == orderLength) {
      Hide(tapped);
      // Covers entries 0 to orderLength - 2, so with five boxes the fifth one's child 1 is not
      // touched here.
      for (int i = 0; i < orderLength - 1; ++i)
        Hide(Child(boxes.at(static_cast<std::size_t>(i)), 1));
    }
    return;
  }
  for (const Ref<GameObject>& box : boxes) {
    Animator& lid = AnimatorOf(*box);
    // Lids already at rest are skipped, as PlayState would otherwise run the closing animation on
    // a closed lid.
    if (PlayingClip(lid) != resting) PlayState(lid, "LidClose");
  }
  // The wrong tap itself is not counted, so even box 1 tapped out of turn has to be tapped again.
  expected = 1;
}

void SwapWithBlank(std::vector<Ref<GameObject>>& pieces, GameObject& tapped, GameObject& blank,
                   int& tileCell, int& blankCell) {
  const int tile = NumberOf(tapped);
  const int empty = NumberOf(blank);
  // Finds both cells by number before anything is written. A number that is not in the list leaves
  // its output as the caller passed it.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int number = NumberOf(pieces[i]);
    if (number == tile) {
      tileCell = static_cast<int>(i);
    } else if (number == empty) {
      blankCell = static_cast<int>(i);
    }
  }
  pieces.at(static_cast<std::size_t>(blankCell)) = &tapped;
  pieces.at(static_cast<std::size_t>(tileCell)) = &blank;
  const Vec3 tilePlace = tapped.position();
  tapped.SetPosition(blank.position());
  blank.SetPosition(tilePlace);
}

void HideSolvedRows(const std::vector<Ref<GameObject>>& pieces, int rows, int rowLength) {
  for (int r = 0; r < rows; ++r) {
    int inPlace = 0;
    for (int c = 0; c < rowLength; ++c) {
      const int cell = r * rowLength + c;
      // Cells count from 0 and tiles from 1: with rows of 3, row 1 column 2 is cell 5 and needs
      // tile 6.
      if (NumberOf(pieces.at(static_cast<std::size_t>(cell))) == cell + 1) ++inPlace;
    }
    if (inPlace < rowLength) continue;
    for (int c = 0; c < rowLength; ++c)
      Hide(pieces.at(static_cast<std::size_t>(r * rowLength + c)));
  }
}

// With three faces, `shown` runs 0, 1, 2, 3, 0. Going from 1 to 2 shows child 1 and hides child 0;
// the tap at 3 hides child 2.
void StepFace(GameObject& button, int& shown, int faces) {
  if (shown < faces) {
    Show(Child(button, shown));
    if (shown > 0) Hide(Child(button, shown - 1));
    ++shown;
    return;
  }
  Hide(Child(button, faces - 1));
  shown = 0;
}

void CountCoin(const std::vector<Ref<GameObject>>& coins, const GameObject& coin, int& expected,
               int orderLength, const Ref<Text>& codeText, const std::string& code) {
  const int n = NumberOf(coin);
  if (n == expected) {
    ++expected;
    if (n == orderLength) {
      for (const Ref<GameObject>& c : coins) Hide(Child(c, 1));
      codeText->text = code;
    }
    return;
  }
  for (const Ref<GameObject>& c : coins) Hide(Child(c, 0));
  expected = 1;
}

}  // namespace zv::kit
