#pragma once

#include "app/options.hpp"

namespace zv {

class Engine;

// Runs the booted game in a desktop window until the player closes it or the
// game quits; with --script the script's frames are shown in the window.
int RunInWindow(Engine& engine, const AppOptions& options);

}  // namespace zv
