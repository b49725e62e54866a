#include "economy/scene_panels.hpp"

#include "gameplay/pause_panel_controller.hpp"

namespace zv {

void BringCoinBarToFront() {
  const PausePanelController* pause = PausePanelController::instance.get();
  if (GameObject* bar = pause ? pause->topPanelInstantiated.get() : nullptr)
    bar->SetAsLastSibling();
}

}  // namespace zv
