/*
 * Finds a canvas by walking the active scene's roots in order and places template copies under it,
 * handing back the object or nullptr for the caller to check.
 */
#include "gameplay/scene_canvas.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"

namespace zv {

GameObject* SceneCanvas(Engine& engine) {
  for (const auto& root : engine.activeScene().roots()) {
    if (Canvas* canvas = root->GetComponentInChildren<Canvas>(false)) return &canvas->gameObject();
  }
  return nullptr;
}

GameObject* PlaceOnSceneCanvas(Engine& engine, const TemplateRef& prefab, Vec3 at) {
  GameObject* canvas = SceneCanvas(engine);
  if (!prefab || !canvas) {
    // When both are lacking, the log names the canvas.
    spdlog::error("'{}' cannot be shown: {}", prefab.name, canvas ? "no template" : "no canvas");
    return nullptr;
  }
  GameObject* panel = engine.Instantiate(*prefab.prefab, canvas);
  // Positioned before activation, so the panel is already in place when it becomes active.
  panel->SetLocalPosition(at);
  panel->SetActive(true);
  return panel;
}

}  // namespace zv
