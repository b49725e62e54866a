#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/pointer_event.hpp"

namespace zv {

// A sideways row of pages that settles on a whole page when the finger lifts.
// The pages sit side by side in `content`, each `pageWidth` wide.
class PageScroller : public Component, public DragHandler {
 public:
  static constexpr float kSnapSeconds = 0.25f;

  Ref<GameObject> content;
  float pageWidth = 1080;
  int pageCount = 1;
  int startingPage = 0;

  static void Describe(FieldSet& f);
  int currentPage() const { return page_; }
  // Shows `startingPage` at once.
  void Refresh();
  void GoToPage(int page);

  bool HandlesPointer() const override { return true; }
  void OnBeginDrag(const PointerEvent& ev) override;
  void OnDrag(const PointerEvent& ev) override;
  void OnEndDrag(const PointerEvent& ev) override;

 private:
  int Clamp(int page) const;

  int page_ = 0;
  float dragStartX_ = 0;
};

}  // namespace zv
