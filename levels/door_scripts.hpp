#pragma once

namespace zv {

class ComponentRegistry;

// The doors' own scripts, each kept in its door's folder under assets/doors.
void RegisterDoorScripts(ComponentRegistry& r);

}  // namespace zv
