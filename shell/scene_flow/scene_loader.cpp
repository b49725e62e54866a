/*
 * Carries scene changes from request to door opening. Go passes the name to the persistent loader,
 * which records it, starts the load and waits for the engine's scene-loaded event. When the loaded
 * scene matches the recorded name, the doors open shortly after. Along the way it notes whether
 * the player arrives at gameplay from a menu, for TakeArrival to hand out once.
 */
#include "shell/scene_flow/scene_loader.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_runner.hpp"

namespace zv {

Ref<SceneLoader> SceneLoader::Instance;

void SceneLoader::Describe(FieldSet& f) {
  f.field("leftRect", &SceneLoader::leftRect)
      .field("rightRect", &SceneLoader::rightRect)
      .field("easeIn", &SceneLoader::easeIn)
      .field("easeOut", &SceneLoader::easeOut)
      .field("animationTime", &SceneLoader::animationTime)
      .field("xScale", &SceneLoader::xScale)
      .op("openDoors", &SceneLoader::openDoors)
      .op("closeDoors", &SceneLoader::closeDoors);
}

void SceneLoader::Awake() {
  ClaimPersistentInstance(Instance, this);
}

void SceneLoader::Start() {
  // Width 0 is the open position, so the leaves start out of sight; their height is kept.
  for (GameObject* leaf : {leftRect.get(), rightRect.get()})
    if (leaf) {
      const Vec3 s = leaf->localScale();
      leaf->SetLocalScale({0, s.y, 1});
    }
}

void SceneLoader::OnEnable() {
  // The returned id is kept because OnDisable needs it to remove the listener.
  listener_ = engine().AddSceneLoadedListener([this](Scene& s) { OnSceneLoaded(s.name()); });
}

void SceneLoader::OnDisable() {
  engine().RemoveSceneLoadedListener(listener_);
  listener_ = 0;
}

void SceneLoader::LoadScene(const std::string& sceneName) {
  constexpr std::string_view kGameplay = "Gameplay";
  // Read before the load starts, while the old scene is still active. From the level menu to
  // "Gameplay3" counts as an arrival; from "Gameplay3" to "Gameplay4" does not.
  const std::string& leaving = engine().activeScene().name();
  // The app's own start goes straight to the door: the intro is greeting enough.
  arrival_ = sceneName.starts_with(kGameplay) && !leaving.starts_with(kGameplay) &&
             leaving != engine().SceneNameAt(0);
  // Set before the load begins, since OnSceneLoaded compares against it.
  currentActivescreen = sceneName;
  StartCoroutine(LoadRoutine(sceneName));
}

bool SceneLoader::TakeArrival() {
  SceneLoader* loader = Instance.get();
  if (!loader || !loader->arrival_) return false;
  // Cleared on reading, so a second caller gets false.
  loader->arrival_ = false;
  return true;
}

void SceneLoader::LoadScene(int buildIndex) {
  LoadScene(engine().SceneNameAt(buildIndex));
}

// Takes the name by value: a coroutine can outlive the caller's string.
Routine SceneLoader::LoadRoutine(std::string sceneName) {
  engine().LoadScene(sceneName);
  co_await WaitForSeconds{0};
}

void SceneLoader::OnSceneLoaded(const std::string& name) {
  // A scene other than the one last requested here leaves the doors alone.
  if (name == currentActivescreen) Invoke([this] { openDoors(); }, 0.05f);
}

void SceneLoader::TweenLeaves(float to) {
  for (GameObject* leaf : {leftRect.get(), rightRect.get()})
    if (leaf) ScaleXTo(engine().services().tweens(), *leaf, to, animationTime).SetEase(easeIn);
}

void SceneLoader::openDoors() {
  TweenLeaves(0);
}

void SceneLoader::closeDoors() {
  TweenLeaves(xScale);
}

void SceneLoader::Go(Engine& engine, const std::string& sceneName) {
  if (SceneLoader* loader = Instance.get()) {
    loader->LoadScene(sceneName);
  } else {
    spdlog::debug("no scene loader; loading '{}' directly", sceneName);
    engine.LoadScene(sceneName);
  }
}

}  // namespace zv
