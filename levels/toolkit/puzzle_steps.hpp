#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/graphic.hpp"

// Puzzle steps that more than one door plays the same way: the toolkit's own
// panels and the doors whose scripts carry the same rule under their own name.
namespace zv::kit {

inline constexpr float kBlinkOnSeconds = 0.8f;
inline constexpr float kBlinkOffSeconds = 0.3f;

// Each bulb in turn blinks its number of times (entry i of `times` for bulb i);
// then the off switch gives way to the on switch again.
Routine BlinkInTurn(std::vector<Ref<Animator>> bulbs, std::vector<int> times,
                    Ref<GameObject> onButton, Ref<GameObject> offButton);

// A tap in a lid order: box n opens when `expected` is n, and after the last
// box the tapped one and every box's child 1 are hidden; a box out of turn
// closes every open lid (one not resting in `resting`) and starts over.
void StepLidOrder(const std::vector<Ref<GameObject>>& boxes, GameObject& tapped, int& expected,
                  int orderLength, std::string_view resting);

// A tapped tile of a sliding board changes places with the empty cell, wherever
// it is; `tileCell` and `blankCell` get the cells the two stood in.
void SwapWithBlank(std::vector<Ref<GameObject>>& pieces, GameObject& tapped, GameObject& blank,
                   int& tileCell, int& blankCell);

// The second half of a coin tap, once its face has shown for a moment: the coin
// expected next advances `expected`, and the last of the order hides every
// coin's child 1 and writes `code`; any other coin hides every face and starts over.
void CountCoin(const std::vector<Ref<GameObject>>& coins, const GameObject& coin, int& expected,
               int orderLength, const Ref<Text>& codeText, const std::string& code);

// A row whose tiles all stand in their own cells (tile i+1 in cell i) is hidden.
void HideSolvedRows(const std::vector<Ref<GameObject>>& pieces, int rows, int rowLength);

// A tap on a face button: it steps on to its next face (children 0 to faces-1),
// and after the last one to no face at all. `shown` is the face shown plus 1,
// 0 for none.
void StepFace(GameObject& button, int& shown, int faces);

}  // namespace zv::kit
