/*
 * Connects the game's code to the engine at startup level: one function fills the component
 * registry, the other gives the engine's services their game hooks. Types are registered either
 * directly, with a name, or through group functions that receive the same registry. Neither
 * function keeps any state here.
 */
#include "shell/game_components.hpp"

#include "ads/ad_components.hpp"
#include "economy/hint_components.hpp"
#include "economy/panel_components.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "gameplay/automation_hooks.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/helper.hpp"
#include "levels/anims/anim_components.hpp"
#include "levels/door_scripts.hpp"
#include "levels/level_walkthrough.hpp"
#include "levels/motion/motion_components.hpp"
#include "sdk/leaderboard/leaderboard_board.hpp"
#include "services/analytics_controller.hpp"
#include "services/coin_shop_manager.hpp"
#include "services/daily_reminder_toggle.hpp"
#include "services/leaderboard_controller.hpp"
#include "services/notifications_controller.hpp"
#include "services/share_screen_controller.hpp"
#include "services/shop_panel.hpp"
#include "shell/localization/localization_components.hpp"
#include "shell/menu_components.hpp"
#include "shell/save/profile_manager.hpp"
#include "shell/scene_flow/game_helper.hpp"
#include "shell/scene_flow/intro_controller.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/sound/music_controller.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

// Each direct entry ties a C++ type to a string, and here the two are spelled alike. The string is
// a separate literal, so renaming a class does not change it, and scene files that use the old
// name keep working only while the string stays as it is.
void RegisterGameComponents(ComponentRegistry& r) {
  r.Register<ProfileManager>("ProfileManager");
  r.Register<GameSaver>("GameSaver");
  r.Register<SceneLoader>("SceneLoader");
  r.Register<IntroController>("IntroController");
  r.Register<GameHelper>("GameHelper");
  r.Register<SafeArea>("SafeArea");
  r.Register<MusicController>("MusicController");
  RegisterLocalizationComponents(r);
  RegisterMenuComponents(r);
  // The base panel is registered as a type of its own; ShopPanel, which derives from it, still
  // needs its own entry below.
  r.Register<PanelPopUp>("PanelPopUp");
  r.Register<GameplayController>("GameplayController");
  r.Register<Helper>("Helper");
  r.Register<LevelWalkthrough>("LevelWalkthrough");
  r.Register<AnalyticsController>("AnalyticsController");
  r.Register<NotificationsController>("NotificationsController");
  r.Register<LeaderboardController>("LeaderboardController");
  r.Register<LeaderboardBoard>("LeaderboardBoard");
  r.Register<ShareScreenController>("ShareScreenController");
  r.Register<CoinShopManager>("CoinShopManager");
  r.Register<DailyReminderToggle>("DailyReminderToggle");
  r.Register<ShopPanel>("ShopPanel");
  RegisterAdComponents(r);
  RegisterAnimToolkitComponents(r);
  RegisterMotionComponents(r);
  RegisterEconomyPanelComponents(r);
  RegisterHintComponents(r);
  RegisterDoorScripts(r);
}

void InstallGameServices(Engine& engine) {
  // The hooks object is built with the engine it serves, and its ownership passes to that engine's
  // services through the unique_ptr.
  engine.services().SetGameHooks(std::make_unique<GameplayAutomationHooks>(engine));
}

}  // namespace zv
