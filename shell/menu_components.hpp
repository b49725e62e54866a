#pragma once

namespace zv {

class ComponentRegistry;

// The main menu's and the level menu's components, and the press-to-grow effect.
void RegisterMenuComponents(ComponentRegistry& registry);

}  // namespace zv
