#pragma once

namespace zv {

class ComponentRegistry;

// The shared door behaviours that play animations and check tap orders.
void RegisterAnimToolkitComponents(ComponentRegistry& r);

}  // namespace zv
