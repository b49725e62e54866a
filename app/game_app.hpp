#pragma once

#include "app/options.hpp"

namespace zv {

// Wires the engine and the game together and runs them, headless or in a window.
int RunGame(const AppOptions& options);

}  // namespace zv
