/*
 * Counts caught ducks until the pool locks, and undoes every catch on a wrong one. Wrong turns the
 * pool red and leaves the release to a timed coroutine; flashing_ remembers the pool so that
 * OnEnable can finish a release whose wait was dropped.
 */
#include "assets/doors/187/level_187.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

GameObject& PoolOf(GameObject& duck) {
  GameObject* pool = duck.parent();
  if (!pool) throw MissingReference("'" + duck.Path() + "' is not in the pool");
  return *pool;
}

}  // namespace

void Level187::Describe(FieldSet& f) {
  f.field("text", &Level187::text)
      .op("OrderCheck", &Level187::OrderCheck)
      .op("Wrong", &Level187::Wrong);
}

void Level187::OnEnable() {
  if (flashing_) ReleaseAll(*flashing_);
}

void Level187::OrderCheck() {
  GameObject& duck = kit::TappedControl(engine());
  if (kit::NumberOf(duck) != 0) {
    Wrong();
    return;
  }
  kit::Disable(duck);
  kit::Tint(duck, Color::Green());
  if (++buttonCounter < kStrays) return;
  text->text = kCode;
  for (const auto& d : PoolOf(duck).children()) kit::Disable(*d);
}

void Level187::Wrong() {
  GameObject& pool = PoolOf(kit::TappedControl(engine()));
  // The count restarts because the release enables the caught strays too.
  buttonCounter = 0;
  for (const auto& d : pool.children()) kit::Tint(*d, Color::Red());
  flashing_ = Ref<GameObject>(&pool);
  StartCoroutine(EndFlash(Ref<GameObject>(&pool)));
}

Routine Level187::EndFlash(Ref<GameObject> pool) {
  co_await WaitForSeconds{kFlashSeconds};
  ReleaseAll(*pool);
}

void Level187::ReleaseAll(GameObject& pool) {
  // Clearing this marks the flash as done, so a later OnEnable doesn't release the pool again.
  flashing_ = nullptr;
  for (const auto& d : pool.children()) {
    kit::Tint(*d, Color::White());
    kit::Enable(*d);
  }
}

}  // namespace zv
