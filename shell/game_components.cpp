#include "shell/game_components.hpp"

#include "engine/core/registry.hpp"
#include "shell/save/profile_manager.hpp"

namespace zv {

void RegisterGameComponents(ComponentRegistry& r) {
  r.Register<ProfileManager>("ProfileManager");
  r.Register<GameSaver>("GameSaver");
}

void InstallGameServices(Engine&) {}

}  // namespace zv
