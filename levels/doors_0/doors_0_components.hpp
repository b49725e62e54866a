#pragma once

namespace zv {

class ComponentRegistry;

// The scripts of the first twelve doors.
void RegisterDoors0Components(ComponentRegistry& r);

}  // namespace zv
