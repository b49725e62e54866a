#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/button.hpp"

namespace zv {

// Turns the pages of a panel with several reward pages: the pages are the
// children of this object, one shown at a time, stepped by two arrow buttons.
class RewardHandler : public Component {
 public:
  int index = 0;
  Ref<Button> prev, next;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Update() override;

  // Bound to the arrows; each disables its own arrow at its end of the pages.
  void PreviousButton();
  void NextButton();

 private:
  int PageCount() const { return static_cast<int>(gameObject().childCount()); }
  void ShowPage(int page, bool shown);
};

}  // namespace zv
