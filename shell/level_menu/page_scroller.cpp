/*
 * Moves a row of pages by shifting content sideways, page p being at x = -p * pageWidth. Dragging
 * moves content freely, and OnEndDrag picks the nearest page and lets GoToPage glide there.
 * Refresh jumps without a tween. Each of these first stops a running tween where one could fight
 * over the position.
 */
#include "shell/level_menu/page_scroller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_runner.hpp"

namespace zv {

void PageScroller::Describe(FieldSet& f) {
  f.field("content", &PageScroller::content)
      .field("pageWidth", &PageScroller::pageWidth)
      .field("pageCount", &PageScroller::pageCount)
      .field("startingPage", &PageScroller::startingPage);
}

int PageScroller::Clamp(int page) const {
  // With no pages the upper limit would be -1, below the lower one, which std::clamp does not
  // allow; the max keeps it at 0.
  return std::clamp(page, 0, std::max(pageCount - 1, 0));
}

void PageScroller::Refresh() {
  page_ = Clamp(startingPage);
  if (!content) return;
  engine().services().tweens().Kill(content.get());
  content->SetAnchoredPosition(
      {-static_cast<float>(page_) * pageWidth, content->anchoredPosition().y});
}

void PageScroller::GoToPage(int page) {
  // The page changes at once, so currentPage already reports the target while the tween is still
  // running.
  page_ = Clamp(page);
  if (!content) return;
  TweenRunner& tweens = engine().services().tweens();
  tweens.Kill(content.get());
  MoveAnchored(tweens, *content,
               {-static_cast<float>(page_) * pageWidth, content->anchoredPosition().y},
               kSnapSeconds)
      .SetEase(Ease::OutCubic);
}

void PageScroller::OnBeginDrag(const PointerEvent&) {
  if (!content) return;
  // Grabbing the row mid-glide stops it, and the drag goes on from where it was caught.
  engine().services().tweens().Kill(content.get());
  dragStartX_ = content->anchoredPosition().x;
}

void PageScroller::OnDrag(const PointerEvent& ev) {
  if (!content) return;
  // Measured from the press position each time, so no error adds up over many drag events.
  const float x = dragStartX_ + (ev.position.x - ev.pressPosition.x);
  content->SetAnchoredPosition({x, content->anchoredPosition().y});
}

void PageScroller::OnEndDrag(const PointerEvent&) {
  if (!content || pageWidth <= 0) return;
  // At width 1080, x = -1700 gives 1.57 and settles on page 2, while x = -1500 gives 1.39 and page
  // 1. A pull past the first page rounds below 0, and GoToPage clamps it.
  GoToPage(static_cast<int>(std::lround(-content->anchoredPosition().x / pageWidth)));
}

}  // namespace zv
