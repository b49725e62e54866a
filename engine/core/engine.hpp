#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/routine.hpp"

namespace zv {

class ComponentRegistry;
class TemplateLibrary;
class Services;

struct EngineConfig {
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  bool headless = true;
  std::optional<std::uint32_t> seed;  // fixed draws for reproducible runs
};

// The runtime: scenes, the object lifecycle, the frame loop and the services that
// behaviours reach through their component.
class Engine {
 public:
  Engine(EngineConfig config, const ComponentRegistry& registry);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& config() const { return config_; }
  const ComponentRegistry& registry() const { return registry_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  TemplateLibrary& templates() { return *templates_; }
  Services& services() { return *services_; }
  std::mt19937& random() { return random_; }

  // --- scenes ---
  // The build's scene table (index → name), from assets/scenes/build.json.
  const std::vector<std::string>& buildScenes() const { return buildScenes_; }
  std::string SceneNameAt(int buildIndex) const;
  bool SceneExists(const std::string& name) const;
  // Replaces the current scene with the named one at the next frame boundary.
  // An unknown name is reported in the log and the current scene stays.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  bool loadPending() const { return pendingLoad_.has_value(); }
  using SceneLoadedListener = std::function<void(Scene&)>;
  int AddSceneLoadedListener(SceneLoadedListener fn);
  void RemoveSceneLoadedListener(int id);
  // Loads the first scene of the build at once.
  void Boot();

  // --- objects ---
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  // A deep copy of `source` (a template or a live object) under `parent` (nullptr:
  // a root of the active scene). References inside the copy point into the copy.
  GameObject* Instantiate(const GameObject& source, GameObject* parent = nullptr);
  // Removes the object with its children at the end of the frame.
  void Destroy(GameObject* obj);
  void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject* obj);
  // First active object at a path from a scene root ("Canvas/Panel/Door") or at
  // any depth ("**/Door"), in the active scene and then the persistent one.
  GameObject* Find(std::string_view path) const;
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out) const;

  // --- frame loop ---
  // One frame of `seconds` real time: scene switch, fixed steps, input, updates,
  // routines, tweens, animation, late updates, end of frame and destruction.
  // `elapsed` is what the frame took on the wall clock when the loop lends the
  // game less (a capped slow frame): real-time waits count it in full.
  void Step(double seconds) { Step(seconds, seconds); }
  void Step(double seconds, double elapsed);
  void SetPaused(bool paused);  // the app goes to the background or comes back
  // A full-screen screen of another app (an ad's) takes over the front of the
  // app, or hands it back. The app is paused while either holds; it resumes,
  // with one OnApplicationPause(false), only once both have let go, so that
  // coming back to an ad still on screen does not wake the game under it.
  void SetCovered(bool covered);
  bool paused() const { return inBackground_ || covered_; }
  bool inBackground() const { return inBackground_; }
  bool covered() const { return covered_; }
  // The game asks for the app to end; whatever drives the frames stops after
  // the current one.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Frame hooks for services that tick inside the loop (input, tweens, animation...).
  // WhilePaused hooks run in the frames the app spends in the background, for
  // what the phone keeps showing over a paused game (a full-screen ad).
  enum class Phase { BeforeUpdate, AfterUpdate, BeforeRender, EndOfFrame, FixedStep, WhilePaused };
  int AddPhaseHook(Phase phase, std::function<void()> fn);

  // --- lifecycle (called by objects and components) ---
  void OnActivated(Component& c);
  void OnDeactivated(Component& c);
  void OnEnabledChanged(Component& c);
  // Runs a script call, logging instead of crashing when it fails.
  void Guard(const Component* c, const char* what, const std::function<void()>& fn);

 private:
  void SwitchScene();
  void RunStarts();
  void ForEachLive(void (Component::*fn)());
  void DestroyNow(GameObject* obj);
  void DestroyComponentNow(Component* c);
  void RunHooks(Phase phase);
  // Tells every live component when the app's pause, given as it `was`, changed.
  void RaisePauseChange(bool was);
  void Compact();

  EngineConfig config_;
  const ComponentRegistry& registry_;
  Clock clock_;
  RoutineScheduler routines_{clock_};
  std::unique_ptr<TemplateLibrary> templates_;
  std::unique_ptr<Services> services_;
  std::mt19937 random_;
  std::vector<std::string> buildScenes_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::optional<std::string> pendingLoad_;
  std::vector<std::pair<int, SceneLoadedListener>> sceneListeners_;
  std::vector<std::pair<int, std::pair<Phase, std::function<void()>>>> hooks_;
  int nextListener_ = 1;
  std::vector<Component*> live_;  // enabled components of active objects, in enable order
  std::vector<Component*> pendingStart_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  bool inBackground_ = false;
  bool covered_ = false;
  bool quitRequested_ = false;
  int iterating_ = 0;
};

template <class T>
T* Engine::FindObjectOfType() const {
  for (const Scene* s : {active_.get(), persistent_.get()})
    for (auto& r : s->roots())
      if (T* t = r->GetComponentInChildren<T>(false)) return t;
  return nullptr;
}

template <class T>
void Engine::FindObjectsOfType(std::vector<T*>& out) const {
  for (const Scene* s : {active_.get(), persistent_.get()})
    for (auto& r : s->roots()) r->GetComponentsInChildren<T>(out, false);
}

}  // namespace zv
