#pragma once

#include "app/options.hpp"

namespace zv {

class Engine;

// Whether the window can open on a real display; when not, says why and how
// to get one on stderr, before the game has started.
bool DisplayAvailable();

// Runs the booted game in a desktop window until the player closes it or the
// game quits; with --script the script's frames are shown in the window.
// `lastStep` is when (Window::Now) the game last stepped: the first frame in
// the window counts from there, so opening the window takes nothing off a
// wait of real time that the boot began.
int RunInWindow(Engine& engine, const AppOptions& options, double lastStep);

}  // namespace zv
