/*
 * Finds the engine's installed partners, or installs the do-nothing base class so that callers
 * always get a reference.
 */
#include "gameplay/partners.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"

namespace zv {

GameplayPartners& GameplayPartners::Of(Engine& engine) {
  if (auto* p = engine.services().Find<GameplayPartners>()) return *p;
  return engine.services().Provide(std::make_shared<GameplayPartners>());
}

}  // namespace zv
