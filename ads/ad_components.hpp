#pragma once

namespace zv {

class ComponentRegistry;

// The ad managers, the coin shop's watch-ad control, the native-ad panels and
// the cross-promotion screen.
void RegisterAdComponents(ComponentRegistry& r);

}  // namespace zv
