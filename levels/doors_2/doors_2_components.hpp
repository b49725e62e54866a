#pragma once

namespace zv {

class ComponentRegistry;

// The puzzle scripts of doors 25 to 36.
void RegisterDoors2Components(ComponentRegistry& r);

}  // namespace zv
