#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/canvas_space.hpp"
#include "engine/ui/pointer_event.hpp"

namespace zv {

class Scrollbar;

// A scroll view: dragging moves `content` inside `viewport`, never past its
// edges. Normalised positions run 0..1 per axis: 0 is the left or bottom edge,
// 1 the right or top. A linked vertical scrollbar follows the content and moves
// it when the player drags the bar. There is no inertia: a swipe stops where the
// finger lifts, which keeps runs on the virtual clock exact.
class ScrollRect : public Component, public DragHandler {
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;  // empty: the scroll view's own object
  bool horizontal = true;
  bool vertical = true;
  Ref<Scrollbar> verticalScrollbar;

  static void Describe(FieldSet& f);

  Vec2 normalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
  void SetNormalizedPosition(Vec2 n);
  float verticalNormalizedPosition() const { return NormalizedAlong(1); }
  void SetVerticalNormalizedPosition(float n);
  float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
  void SetHorizontalNormalizedPosition(float n);

  bool HandlesPointer() const override { return true; }
  void OnBeginDrag(const PointerEvent& ev) override;
  void OnDrag(const PointerEvent& ev) override;
  void OnEndDrag(const PointerEvent& ev) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  // The view's and the content's bounds in the space of the content's parent,
  // where the content's anchored position lives.
  bool Measure(CanvasRect& view, CanvasRect& box) const;
  bool ToContentParent(Vec2 canvasPoint, Vec2& out) const;
  float NormalizedAlong(int axis) const;
  void SetNormalizedAlong(int axis, float n);
  void KeepInside();
  void ShowOnScrollbar();

  bool dragging_ = false;
  Vec2 dragStartContent_{};
  Vec2 dragStartPointer_{};
};

}  // namespace zv
