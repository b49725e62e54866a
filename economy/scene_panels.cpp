#include "economy/scene_panels.hpp"

#include "gameplay/pause_panel_controller.hpp"

namespace zv {

// The menu bar's buttons (the hint bulb, home) sit on the coin bar, so they come
// forward with it: left behind, the bar would cover them for the rest of the scene.
void BringCoinBarToFront() {
  const PausePanelController* pause = PausePanelController::instance.get();
  if (!pause) return;
  if (GameObject* bar = pause->topPanelInstantiated.get()) bar->SetAsLastSibling();
  if (GameObject* menu = pause->menuBarInstantiated.get()) menu->SetAsLastSibling();
}

}  // namespace zv
