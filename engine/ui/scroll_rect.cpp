/*
 * Scrolls a content object by writing its anchored position, whether the wish comes from a drag, a
 * normalised position or the linked scrollbar. Measure brings the view and the content into the
 * space of the content's parent, and the scrolling arithmetic is done there. OnBeginDrag stores
 * the start of the finger and of the content; OnDrag places the content from those two and
 * KeepInside then pulls it back to the edges. ShowOnScrollbar passes the outcome to the bar
 * without notifying, so the bar's listener does not call back into the scroll view.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>

#include "engine/ui/scrollbar.hpp"

namespace zv {

namespace {

float Axis(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// How far the content must move along one axis to cover the view. Content
// smaller than the view sits at the place its pivot gives it.
float InsideOffset(float viewMin, float viewMax, float boxMin, float boxMax, float pivot) {
  const float excess = (viewMax - viewMin) - (boxMax - boxMin);
  // Short content is treated as a box as long as the view, with the spare length shared out by the
  // pivot. View 0..100, box 0..40 and pivot 0.5 give an excess of 60, a box of -30..70 and an
  // offset of 30, so the content rests centred at 30..70.
  if (excess > 0) {
    boxMin -= excess * pivot;
    boxMax += excess * (1 - pivot);
  }
  // Without the slack, rounding errors could nudge the content again at every LateUpdate.
  constexpr float kSlack = 0.001f;
  if (boxMin - viewMin > kSlack) return viewMin - boxMin;
  if (viewMax - boxMax > kSlack) return viewMax - boxMax;
  return 0;
}

}  // namespace

void ScrollRect::Describe(FieldSet& f) {
  f.field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("verticalScrollbar", &ScrollRect::verticalScrollbar);
}

void ScrollRect::Awake() {
  // The listener keeps a Ref and resolves it at each call, because the bar can outlive the scroll
  // view. A disabled scroll view ignores the bar.
  if (Scrollbar* bar = verticalScrollbar.get())
    bar->listeners.push_back([self = Ref<ScrollRect>(this)](float v) {
      if (ScrollRect* s = self.get(); s && s->isActiveAndEnabled())
        s->SetVerticalNormalizedPosition(v);
    });
}

bool ScrollRect::Measure(CanvasRect& view, CanvasRect& box) const {
  const GameObject* c = content.get();
  const GameObject* v = viewport ? viewport.get() : &gameObject();
  if (!c || !c->hasRect()) return false;
  Affine toParent;
  const Affine parent = c->parent() ? CanvasMatrix(*c->parent()) : Affine{};
  // A parent squashed to zero scale has no inverse; the measurement then fails and callers leave
  // the content where it is.
  if (!parent.Invert(toParent)) return false;
  Vec2 min, size;
  v->LocalRect(min, size);
  view = TransformedBounds(toParent * CanvasMatrix(*v), min, size);
  c->LocalRect(min, size);
  box = TransformedBounds(c->localMatrix(), min, size);
  return true;
}

bool ScrollRect::ToContentParent(Vec2 canvasPoint, Vec2& out) const {
  const GameObject* c = content.get();
  if (!c) return false;
  if (!c->parent()) {
    out = canvasPoint;
    return true;
  }
  return CanvasToLocal(*c->parent(), canvasPoint, out);
}

float ScrollRect::NormalizedAlong(int axis) const {
  CanvasRect view, box;
  if (!Measure(view, box)) return 0;
  const float hidden =
      (Axis(box.max, axis) - Axis(box.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
  // With next to nothing hidden the division below would blow up, so the answer is just one end or
  // the other.
  if (hidden <= 0.001f) return Axis(view.min, axis) > Axis(box.min, axis) ? 1.0f : 0.0f;
  return (Axis(view.min, axis) - Axis(box.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, float n) {
  CanvasRect view, box;
  if (!Measure(view, box)) return;
  const float hidden =
      (Axis(box.max, axis) - Axis(box.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
  if (hidden <= 0) return;
  // At 0 the lower edges meet and at 1 the upper ones. With a view of 0..100 and content 300 long,
  // 200 is hidden, so n = 0.25 puts the content's start at -50.
  const float wantMin = Axis(view.min, axis) - std::clamp(n, 0.0f, 1.0f) * hidden;
  const float move = wantMin - Axis(box.min, axis);
  Vec2 p = content->anchoredPosition();
  (axis == 0 ? p.x : p.y) += move;
  content->SetAnchoredPosition(p);
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  SetNormalizedAlong(0, n.x);
  SetNormalizedAlong(1, n.y);
  ShowOnScrollbar();
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  SetNormalizedAlong(1, n);
  ShowOnScrollbar();
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
  SetNormalizedAlong(0, n);
  ShowOnScrollbar();
}

void ScrollRect::OnBeginDrag(const PointerEvent& ev) {
  // The content follows the finger from where it touched down, not from where
  // the drag was recognised, so a drag of N units scrolls N units.
  if (!content || !ToContentParent(ev.pressPosition, dragStartPointer_)) return;
  dragStartContent_ = content->anchoredPosition();
  // Set only after the start point was converted; until then OnDrag has nothing to measure from
  // and does nothing.
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& ev) {
  Vec2 p;
  if (!dragging_ || !content || !ToContentParent(ev.position, p)) return;
  Vec2 moved = p - dragStartPointer_;
  if (!horizontal) moved.x = 0;
  if (!vertical) moved.y = 0;
  // Placed from the drag's start rather than by adding up deltas: a finger that runs 50 units past
  // an edge must come back those 50 before the content moves again.
  content->SetAnchoredPosition(dragStartContent_ + moved);
  KeepInside();
  ShowOnScrollbar();
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
}

// Content moved or resized by a script comes back inside the view, as a drag would leave it.
void ScrollRect::LateUpdate() {
  KeepInside();
  ShowOnScrollbar();
}

void ScrollRect::KeepInside() {
  CanvasRect view, box;
  if (!Measure(view, box)) return;
  const Vec2 pivot = content->rectData()->pivot;
  // An axis that is switched off gets no correction, so content placed outside the view along it
  // stays there.
  const Vec2 offset{
      horizontal ? InsideOffset(view.min.x, view.max.x, box.min.x, box.max.x, pivot.x) : 0,
      vertical ? InsideOffset(view.min.y, view.max.y, box.min.y, box.max.y, pivot.y) : 0};
  if (offset.x != 0 || offset.y != 0)
    content->SetAnchoredPosition(content->anchoredPosition() + offset);
}

void ScrollRect::ShowOnScrollbar() {
  Scrollbar* bar = verticalScrollbar.get();
  CanvasRect view, box;
  if (!bar || !Measure(view, box)) return;
  const float boxHeight = box.max.y - box.min.y;
  // Content shorter than the view gives a ratio above 1, which SetSize cuts to a full-length
  // handle.
  bar->SetSize(boxHeight > 0 ? (view.max.y - view.min.y) / boxHeight : 1.0f);
  bar->SetValueWithoutNotify(verticalNormalizedPosition());
}

}  // namespace zv
