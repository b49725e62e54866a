#pragma once

namespace zv {

class ComponentRegistry;

// The panels between doors, the rewards and the rating prompts.
void RegisterEconomyPanelComponents(ComponentRegistry& r);

}  // namespace zv
