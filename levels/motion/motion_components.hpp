#pragma once

namespace zv {

class ComponentRegistry;

// The shared behaviours of motion, rotation and sensor puzzles.
void RegisterMotionComponents(ComponentRegistry& r);

}  // namespace zv
