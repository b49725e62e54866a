#pragma once

namespace zv {

class ComponentRegistry;

// The puzzle scripts of doors 13 to 24.
void RegisterDoors1Components(ComponentRegistry& r);

}  // namespace zv
