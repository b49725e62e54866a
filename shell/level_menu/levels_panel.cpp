/*
 * Prepares the paged level buttons and opens the right page. Start finds the scroller on
 * PageHolder's parent, has SetUpButtons lock or open each button by the saved progress, then gives
 * the scroller its starting page. A click on an open button writes SelectLevel's static
 * selectedLevel and calls selectLevel, which checks the progress again before loading.
 */
#include "shell/level_menu/levels_panel.hpp"

#include <charconv>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/level_menu/level_locker.hpp"
#include "shell/level_menu/page_scroller.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {
namespace {

// Accepts a name only if all of it is a number: "12" gives 12, while "12a", an empty name or a
// value too large for int is refused.
bool ParseLevel(const std::string& name, int& n) {
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(name.data(), end, n);
  return ec == std::errc{} && ptr == end;
}

// Looks at direct children only and switches every one with that name; if there is none, nothing
// happens.
void ShowChild(GameObject& obj, const char* name, bool shown) {
  for (const auto& child : obj.children()) {
    if (child->name() == name) child->SetActive(shown);
  }
}

}  // namespace

void LevelsPanel::Describe(FieldSet& f) {
  f.field("PageHolder", &LevelsPanel::PageHolder)
      .field("Pages", &LevelsPanel::Pages)
      .field("buttonsPerPage", &LevelsPanel::buttonsPerPage)
      .field("unLockedBtnSprite", &LevelsPanel::unLockedBtnSprite)
      .field("lockedBtnSprite", &LevelsPanel::lockedBtnSprite)
      .field("levelSelector", &LevelsPanel::levelSelector)
      .field("locker", &LevelsPanel::locker)
      .field("pagePrefab", &LevelsPanel::pagePrefab)
      .field("levelBtnPrefab", &LevelsPanel::levelBtnPrefab);
}

void LevelsPanel::Start() {
  if (PageHolder && PageHolder->parent())
    layout = PageHolder->parent()->GetComponent<PageScroller>();
  SetUpButtons();
  if (!layout) return;
  // Integer division picks the page: with 12 buttons per page, level 25 is on page 2, counting
  // from 0. A page size of zero or less falls back to page 0. Refresh has to follow, because it is
  // what reads startingPage.
  layout->startingPage = buttonsPerPage > 0 ? SelectLevel::selectedLevel / buttonsPerPage : 0;
  layout->Refresh();
}

// An open button plays its own level: it picks it before asking the menu to load it.
void LevelsPanel::SetUpButtons() {
  const int maxLevel = engine().services().prefs().GetInt(keys::kMaxLevel);
  for (const auto& page : Pages) {
    if (!page) continue;
    for (const auto& child : page->children()) {
      Button* button = child->GetComponent<Button>();
      int n = 0;
      // Children that are not buttons or not named by a number are left untouched.
      if (!button || !ParseLevel(child->name(), n)) continue;
      const bool open = maxLevel >= n;
      ShowChild(*child, "Text", open);
      ShowChild(*child, "Padlock", !open);
      if (auto* image = child->GetComponent<Image>())
        image->picture = open ? unLockedBtnSprite : lockedBtnSprite;
      button->interactable = open;
      // Both kinds of click action are emptied, so an open button ends up with just the listener
      // added below and a locked one with none.
      button->onClick = {};
      button->listeners.clear();
      if (!open) continue;
      // The level number is captured by value, as the loop variable is gone by the time of the
      // click. The selector is tested at the click, and an empty one makes it do nothing.
      button->listeners.push_back([selector = levelSelector, n] {
        if (!selector) return;
        SelectLevel::selectedLevel = n;
        selector->selectLevel();
      });
    }
  }
}

}  // namespace zv
