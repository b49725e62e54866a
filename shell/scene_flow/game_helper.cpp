/*
 * Claims the persistent GameHelper and fits a panel's anchors to the device's safe area.
 */
#include "shell/scene_flow/game_helper.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/input/input.hpp"

namespace zv {

Ref<GameHelper> GameHelper::Instance;

void GameHelper::Awake() {
  ClaimPersistentComponent(Instance, this);
}

void SafeArea::Awake() {
  Panel = &gameObject();
  Refresh();
}

void SafeArea::Refresh() {
  const Area area = [&] {
    const auto s = engine().services().safeArea();
    return Area{s.x, s.y, s.width, s.height};
  }();
  // Refresh runs every frame, so the anchors are rewritten only when the area changes.
  if (area == LastSafeArea || !Panel) return;
  LastSafeArea = area;
  const float w = Input::kScreenWidth, h = Input::kScreenHeight;
  RectData& r = Panel->rect();
  // Anchors are fractions of the screen: with h at 2000, an area from y 100 with height 1800 gives
  // 0.05 and 0.95.
  r.anchorMin = {area.x / w, area.y / h};
  r.anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
}

}  // namespace zv
