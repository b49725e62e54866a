#pragma once

namespace zv {

// The tutorial doors hold the hint bar back until they have taught the keypad,
// then bring it in. Without a hint bar in the scene this does nothing.
void SetHintBarShown(bool shown);

}  // namespace zv
