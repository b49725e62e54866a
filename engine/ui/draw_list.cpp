#include "engine/ui/draw_list.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/world_drawable.hpp"

namespace zv {

namespace {

struct WorldEntry {
  int sortingOrder;
  DrawItem item;
};

// Collects the world's drawables and, in scene order, the roots of the canvases.
void WalkWorld(GameObject& obj, std::vector<WorldEntry>& world,
               std::vector<GameObject*>& canvases) {
  if (!obj.activeInHierarchy()) return;
  if (obj.GetComponent<Canvas>()) {
    canvases.push_back(&obj);
    return;
  }
  for (auto& c : obj.components()) {
    const auto* drawable = dynamic_cast<const WorldDrawable*>(c.get());
    if (!drawable || !c->enabled()) continue;
    const WorldDrawable::Shape shape = drawable->worldShape();
    DrawItem item;
    item.object = &obj;
    item.source = c.get();
    item.picture = shape.picture;
    item.matrix = CanvasMatrix(obj);
    item.rectMin = shape.min;
    item.rectSize = shape.size;
    item.color = shape.color;
    world.push_back({shape.sortingOrder, std::move(item)});
  }
  for (auto& child : obj.children()) WalkWorld(*child, world, canvases);
}

void WalkCanvas(GameObject& obj, const Affine& parentMatrix, const std::optional<CanvasRect>& clip,
                std::vector<DrawItem>& out) {
  if (!obj.activeInHierarchy()) return;
  if (const Canvas* canvas = obj.GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
  const Affine matrix = parentMatrix * obj.localMatrix();
  Vec2 min, size;
  obj.LocalRect(min, size);
  std::optional<CanvasRect> childClip = clip;
  for (auto& c : obj.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->enabled()) continue;
    DrawItem item;
    item.object = &obj;
    item.source = g;
    item.graphic = g;
    if (const auto* image = dynamic_cast<const Image*>(g)) {
      item.picture = image->shownPicture();
      if (image->maskChildren) {
        const CanvasRect mask = TransformedBounds(matrix, min, size);
        childClip = childClip ? childClip->Intersect(mask) : mask;
      }
    }
    item.matrix = matrix;
    item.rectMin = min;
    item.rectSize = size;
    item.color = g->effectiveColor();
    item.clip = clip;
    out.push_back(std::move(item));
  }
  for (auto& child : obj.children()) WalkCanvas(*child, matrix, childClip, out);
}

}  // namespace

bool DrawItem::Covers(Vec2 canvasPoint) const {
  if (clip && !clip->Contains(canvasPoint)) return false;
  Affine inv;
  if (!matrix.Invert(inv)) return false;
  const Vec2 p = inv.Apply(canvasPoint);
  return p.x >= rectMin.x && p.x <= rectMin.x + rectSize.x && p.y >= rectMin.y &&
         p.y <= rectMin.y + rectSize.y;
}

std::vector<DrawItem> CollectDrawList(Engine& engine) {
  std::vector<WorldEntry> world;
  std::vector<GameObject*> canvases;
  for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
    for (auto& root : scene->roots()) WalkWorld(*root, world, canvases);

  std::stable_sort(world.begin(), world.end(), [](const WorldEntry& a, const WorldEntry& b) {
    return a.sortingOrder < b.sortingOrder;
  });
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
  });

  std::vector<DrawItem> out;
  out.reserve(world.size());
  for (auto& w : world) out.push_back(std::move(w.item));
  for (GameObject* canvas : canvases) {
    // A canvas is the screen wherever it sits: nothing above it moves its contents.
    WalkCanvas(*canvas, Affine{}, std::nullopt, out);
  }
  return out;
}

}  // namespace zv
