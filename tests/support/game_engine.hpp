#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace zv {
class ComponentRegistry;
class Engine;
}  // namespace zv

namespace zv::test {

// Every component type of the engine and of the game.
void RegisterAllComponents(ComponentRegistry& registry);

// The real game on the repository's assets: headless, draws fixed by seed 7,
// the game's services installed, not yet booted. `registry` must outlive it.
std::unique_ptr<Engine> MakeGameEngine(const ComponentRegistry& registry,
                                       const std::filesystem::path& dataDir);

// The real game at door `number` (1-based) of its gameplay scene, met as by a
// player who has played its whole block of twelve (so the block keeps its own
// order), a second after the scene came in.
std::unique_ptr<Engine> StartAtDoor(const ComponentRegistry& registry,
                                    const std::filesystem::path& dataDir, int number);

// Runs automation lines on the virtual clock in frames of 1/60 s, as the game
// binary does; returns the runner's exit status and writes its output to `out`.
int RunScript(Engine& engine, const std::string& lines, std::ostream& out);

}  // namespace zv::test
