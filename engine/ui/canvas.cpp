#include "engine/ui/canvas.hpp"

namespace zv {

void Canvas::Awake() {
  // A canvas placed at the root fills the reference resolution whatever the file says.
  if (gameObject().parent() == nullptr) {
    RectData& r = gameObject().rect();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {};
    r.sizeDelta = {kWidth, kHeight};
  }
}

}  // namespace zv
