/*
 * Supplies a default leaderboard partner that only logs the request.
 */
#include "shell/main_menu/menu_partners.hpp"

#include <spdlog/spdlog.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"

namespace zv {

void MenuPartners::OpenLeaderboard() {
  spdlog::info("leaderboard: no leaderboard service in this build");
}

// The first call without an installed partner creates and registers the default; later calls find
// that one.
MenuPartners& MenuPartners::Of(Engine& engine) {
  if (auto* p = engine.services().Find<MenuPartners>()) return *p;
  return engine.services().Provide(std::make_shared<MenuPartners>());
}

}  // namespace zv
