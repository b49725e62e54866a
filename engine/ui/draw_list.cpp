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

// A canvas drawn in a layer of its own: a root canvas, or one inside another
// that overrides the sorting, with where its parent puts it on screen.
struct Layer {
  int sortingOrder;
  GameObject* root;
  Affine parentMatrix;
  std::optional<CanvasRect> clip;
  std::vector<DrawItem> items;
};

void WalkCanvas(GameObject& obj, const Affine& parentMatrix, const std::optional<CanvasRect>& clip,
                std::vector<DrawItem>& out, std::vector<Layer>& nested, bool layerRoot) {
  if (!obj.activeInHierarchy()) return;
  if (const Canvas* canvas = obj.GetComponent<Canvas>()) {
    if (!canvas->enabled()) return;
    if (!layerRoot && canvas->overrideSorting) {
      nested.push_back({canvas->sortingOrder, &obj, parentMatrix, clip, {}});
      return;
    }
  }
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
  for (auto& child : obj.children()) WalkCanvas(*child, matrix, childClip, out, nested, false);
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
  // A canvas is the screen wherever it sits: nothing above it moves its contents.
  std::vector<Layer> layers;
  for (GameObject* canvas : canvases)
    layers.push_back(
        {canvas->GetComponent<Canvas>()->sortingOrder, canvas, Affine{}, std::nullopt, {}});
  // Walking a layer may find further layers inside it; they go to the back of
  // the list, so that on equal orders the one found first draws first.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    std::vector<Layer> found;
    std::vector<DrawItem> items;
    WalkCanvas(*layers[i].root, layers[i].parentMatrix, layers[i].clip, items, found, true);
    layers[i].items = std::move(items);
    for (Layer& f : found) layers.push_back(std::move(f));
  }
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });

  std::vector<DrawItem> out;
  out.reserve(world.size());
  for (auto& w : world) out.push_back(std::move(w.item));
  for (Layer& layer : layers)
    for (DrawItem& item : layer.items) out.push_back(std::move(item));
  return out;
}

}  // namespace zv
