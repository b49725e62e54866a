/*
 * Enters the component types of the menus into the registry, each under a string equal to its
 * class name.
 */
#include "shell/menu_components.hpp"

#include "engine/core/registry.hpp"
#include "shell/level_menu/add_level_item.hpp"
#include "shell/level_menu/level_locker.hpp"
#include "shell/level_menu/level_unit.hpp"
#include "shell/level_menu/levels_panel.hpp"
#include "shell/level_menu/page_scroller.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/main_menu/main_screen_anim.hpp"
#include "shell/main_menu/select_option.hpp"
#include "shell/main_menu/set_language.hpp"
#include "shell/main_menu/settings.hpp"
#include "shell/ui/button_hover_anim.hpp"

namespace zv {

void RegisterMenuComponents(ComponentRegistry& r) {
  // The strings are literals, not derived from the types: renaming a class leaves its registered
  // name as it was, and changing a string changes the name under which the registry knows the
  // type. Keep the two in step deliberately.
  r.Register<SelectOption>("SelectOption");
  r.Register<MainScreenAnim>("MainScreenAnim");
  r.Register<Settings>("Settings");
  r.Register<SetLanguage>("SetLanguage");
  r.Register<ButtonHoverAnim>("ButtonHoverAnim");
  r.Register<SelectLevel>("SelectLevel");
  r.Register<AddLevelItem>("AddLevelItem");
  r.Register<LevelUnit>("LevelUnit");
  r.Register<LevelLocker>("LevelLocker");
  r.Register<LevelsPanel>("LevelsPanel");
  r.Register<PageScroller>("PageScroller");
}

}  // namespace zv
