#pragma once

namespace zv {

class ComponentRegistry;
class Engine;

// Registers every component type of the game itself, by the names scene files use.
void RegisterGameComponents(ComponentRegistry& registry);

// Installs the game's long-lived helpers on a new engine (the automation hooks).
void InstallGameServices(Engine& engine);

}  // namespace zv
