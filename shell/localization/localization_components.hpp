#pragma once

namespace zv {

class ComponentRegistry;

// The language manager and the tag components that labels and pictures carry.
void RegisterLocalizationComponents(ComponentRegistry& r);

}  // namespace zv
