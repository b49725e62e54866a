#pragma once

namespace zv {

class ComponentRegistry;

// Registers every component type the engine itself provides.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace zv
