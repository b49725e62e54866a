#pragma once

namespace zv {

class ComponentRegistry;

// The coin bar, the menu bar, the hint bar, the hint and answer pop-ups, the
// picture hint panel, the answer videos and the level screen's pause panel.
void RegisterHintComponents(ComponentRegistry& r);

}  // namespace zv
