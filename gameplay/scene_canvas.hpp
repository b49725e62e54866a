#pragma once

#include "engine/core/asset_refs.hpp"
#include "engine/core/math.hpp"

namespace zv {

class Engine;
class GameObject;

// The object of the current scene's first canvas, under which panels made from
// templates are placed; nullptr in a scene without one.
GameObject* SceneCanvas(Engine& engine);

// A new copy of `prefab` under the scene canvas at local position `at`,
// activated; nullptr, with a log line, when there is no template or canvas.
GameObject* PlaceOnSceneCanvas(Engine& engine, const TemplateRef& prefab, Vec3 at);

}  // namespace zv
