#include "shell/game_components.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "gameplay/automation_hooks.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "levels/anims/anim_components.hpp"
#include "levels/level_walkthrough.hpp"
#include "levels/motion/motion_components.hpp"
#include "levels/standin/standin_code.hpp"
#include "shell/localization/localization_components.hpp"
#include "shell/menu_components.hpp"
#include "shell/save/profile_manager.hpp"
#include "shell/scene_flow/game_helper.hpp"
#include "shell/scene_flow/intro_controller.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/sound/music_controller.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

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
  r.Register<PanelPopUp>("PanelPopUp");
  r.Register<GameplayController>("GameplayController");
  r.Register<LevelWalkthrough>("LevelWalkthrough");
  r.Register<StandInCode>("StandInCode");
  RegisterAnimToolkitComponents(r);
  RegisterMotionComponents(r);
}

void InstallGameServices(Engine& engine) {
  engine.services().SetGameHooks(std::make_unique<GameplayAutomationHooks>(engine));
}

}  // namespace zv
