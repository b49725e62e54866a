/*
 * Steps through child objects as pages, with `index` as the page on screen. The button handlers
 * disable the arrows, and Update enables them again once there is a page to go to.
 */
#include "economy/reward_handler.hpp"

namespace zv {

void RewardHandler::Describe(FieldSet& f) {
  f.field("prev", &RewardHandler::prev)
      .field("next", &RewardHandler::next)
      .op("PreviousButton", &RewardHandler::PreviousButton)
      .op("NextButton", &RewardHandler::NextButton);
}

void RewardHandler::Awake() {
  // Touches the first page only, so the other pages have to start out inactive.
  ShowPage(0, true);
}

void RewardHandler::Update() {
  if (index > 0 && prev) prev->interactable = true;
  if (index < PageCount() - 1 && next) next->interactable = true;
}

void RewardHandler::NextButton() {
  if (index < PageCount() - 1) {
    ++index;
    ShowPage(index - 1, false);
    ShowPage(index, true);
  }
  // With three pages, stepping from index 1 to 2 disables the arrow at once.
  if (index == PageCount() - 1 && next) next->interactable = false;
}

void RewardHandler::PreviousButton() {
  if (index <= 0) {
    if (prev) prev->interactable = false;
    return;
  }
  --index;
  ShowPage(index + 1, false);
  ShowPage(index, true);
}

void RewardHandler::ShowPage(int page, bool shown) {
  if (GameObject* p = gameObject().child(static_cast<std::size_t>(page))) p->SetActive(shown);
}

}  // namespace zv
