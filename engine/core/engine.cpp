/*
 * Runs the game frame by frame and manages scenes, objects and component callbacks. Step switches
 * to a pending scene, starts new components, runs fixed steps, updates, routines and phase hooks
 * in a set order, and destroys what was queued at the end. Enabled components on active objects
 * sit in live_, which ForEachLive walks; one that leaves has its slot set to null, and Compact
 * closes the gaps once no walk is running. Component callbacks go through Guard, so a standard
 * exception in one is logged and the frame goes on.
 */
#include "engine/core/engine.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/core/templates.hpp"
#include "engine/tween/tween_runner.hpp"

namespace zv {

namespace {
// A missing table gives an empty list without a message, which Boot reports. Malformed JSON parses
// to a discarded value, so it fails the array test.
std::vector<std::string> ReadBuildTable(const std::filesystem::path& assets) {
  std::vector<std::string> names;
  std::ifstream in(assets / "scenes" / "build.json");
  if (!in) return names;
  const auto doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_array()) {
    spdlog::error("scenes/build.json is not a list of scene names");
    return names;
  }
  for (const auto& n : doc)
    if (n.is_string()) names.push_back(n.get<std::string>());
  return names;
}
}  // namespace

Engine::Engine(EngineConfig config, const ComponentRegistry& registry)
    : config_(std::move(config)),
      registry_(registry),
      random_(config_.seed ? *config_.seed : std::random_device{}()) {
  templates_ = std::make_unique<TemplateLibrary>(config_.assetsDir, registry_);
  buildScenes_ = ReadBuildTable(config_.assetsDir);
  active_ = std::make_unique<Scene>(*this, "", -1);
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  // Rethrowing inside Guard logs a routine's error just like a callback's. The cast relies on
  // routines being started with a Component as owner.
  routines_.SetErrorHandler([this](const void* owner, std::exception_ptr err) {
    const auto* c = static_cast<const Component*>(owner);
    Guard(c, "routine", [&] { std::rethrow_exception(err); });
  });
  services_ = std::make_unique<Services>(*this);
}

Engine::~Engine() {
  // Scripts do not run while the app is torn down, as on a phone that kills the app.
  active_->Clear();
  persistent_->Clear();
}

// --- scenes ---

std::string Engine::SceneNameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) return {};
  return buildScenes_[static_cast<std::size_t>(buildIndex)];
}

bool Engine::SceneExists(const std::string& name) const {
  return std::find(buildScenes_.begin(), buildScenes_.end(), name) != buildScenes_.end();
}

void Engine::LoadScene(const std::string& name) {
  if (!SceneExists(name)) {
    spdlog::error("scene '{}' is not in the build; the current scene stays", name);
    return;
  }
  // Only the name is noted, so the caller's scene lives on until a later Step switches. A second
  // request before then replaces the first.
  pendingLoad_ = name;
}

void Engine::LoadScene(int buildIndex) {
  const std::string name = SceneNameAt(buildIndex);
  if (name.empty()) {
    spdlog::error("no scene at build index {}; the current scene stays", buildIndex);
    return;
  }
  pendingLoad_ = name;
}

int Engine::AddSceneLoadedListener(SceneLoadedListener fn) {
  sceneListeners_.emplace_back(nextListener_, std::move(fn));
  // Phase hooks draw on the same counter, so an id is never shared between a listener and a hook.
  return nextListener_++;
}

void Engine::RemoveSceneLoadedListener(int id) {
  std::erase_if(sceneListeners_, [id](auto& p) { return p.first == id; });
}

void Engine::Boot() {
  if (buildScenes_.empty()) {
    spdlog::error("the build has no scenes");
    return;
  }
  pendingLoad_ = buildScenes_.front();
  SwitchScene();
}

void Engine::SwitchScene() {
  const std::string name = *pendingLoad_;
  // Cleared before any callback runs, so a LoadScene called during the switch stays pending for a
  // later Step.
  pendingLoad_.reset();
  std::vector<std::unique_ptr<GameObject>> roots;
  try {
    // Loading comes before the current scene is touched, so a failure leaves that scene whole.
    roots = templates_->LoadScene(name);
  } catch (const std::exception& e) {
    spdlog::error("scene '{}' failed to load; the current scene stays: {}", name, e.what());
    return;
  }
  const auto it = std::find(buildScenes_.begin(), buildScenes_.end(), name);
  auto old = std::move(active_);
  // The new scene is in place before the old objects go, so a root created from their OnDestroy
  // lands in the new one.
  active_ = std::make_unique<Scene>(*this, name, static_cast<int>(it - buildScenes_.begin()));
  // Destroying a root takes it out of the scene's list: walk a copy.
  std::vector<GameObject*> doomed;
  for (auto& r : old->roots()) doomed.push_back(r.get());
  for (GameObject* r : doomed) DestroyNow(r);
  Compact();
  old.reset();
  // Every object exists before the first Awake runs, so Awake may look others up.
  std::vector<GameObject*> raw;
  for (auto& r : roots) {
    r->AttachTo(active_.get());
    // Ownership moves to the scene below; these pointers remain for the activation pass.
    raw.push_back(r.get());
  }
  for (auto& r : roots) active_->AdoptRoot(std::move(r));
  for (GameObject* r : raw) r->RefreshHierarchy(true);
  spdlog::debug("scene '{}' loaded", name);
  // A copy, because a listener may add or remove listeners while this loop runs.
  const auto listeners = sceneListeners_;
  for (auto& [id, fn] : listeners) fn(*active_);
}

// --- objects ---

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(name);
  GameObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    raw->AttachTo(parent->scene_);
    parent->children_.push_back(std::move(obj));
    // The object is linked to its parent and scene first, so whatever the refresh sets off finds
    // it in its final place.
    raw->RefreshHierarchy(parent->activeInHierarchy_);
  } else {
    active_->AddRoot(std::move(obj));
  }
  return raw;
}

GameObject* Engine::Instantiate(const GameObject& source, GameObject* parent) {
  std::unique_ptr<GameObject> copy = registry_.Clone(source);
  GameObject* raw = copy.get();
  if (parent) {
    raw->parent_ = parent;
    raw->AttachTo(parent->scene_);
    parent->children_.push_back(std::move(copy));
    raw->RefreshHierarchy(parent->activeInHierarchy_);
  } else {
    active_->AddRoot(std::move(copy));
  }
  return raw;
}

void Engine::Destroy(GameObject* obj) {
  if (!obj || obj->destroyPending_) return;
  // Marked through the subtree so that nothing in it starts or updates again.
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyPending_ = true;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  // Only the top object is queued, since DestroyNow walks the subtree itself. Freeing waits for
  // the end of a running frame.
  destroyQueue_.push_back(obj);
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  // Unlike an object, a component is not marked here, so it goes on updating until the queue is
  // handled.
  destroyComponentQueue_.push_back(c);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  while (obj->parent_) obj = obj->parent_;  // the whole root goes, as in the well-known engines
  if (obj->scene_ == persistent_.get()) return;
  // Yields null when the object is not a root of the active scene, and then nothing moves.
  std::unique_ptr<GameObject> self = active_->TakeRoot(obj);
  if (!self) return;
  obj->persistent_ = true;
  obj->AttachTo(persistent_.get());
  persistent_->AdoptRoot(std::move(self));
}

GameObject* Engine::Find(std::string_view path) const {
  const bool deep = path.starts_with("**/");
  for (const Scene* s : {active_.get(), persistent_.get()}) {
    if (deep) {
      std::string_view rest = path.substr(3);
      const auto slash = rest.find('/');
      GameObject* g = s->FindDeep(rest.substr(0, slash), true);
      if (g && slash != std::string_view::npos) g = g->Find(rest.substr(slash + 1));
      if (g && g->activeInHierarchy()) return g;
    } else if (GameObject* g = s->FindPath(path); g && g->activeInHierarchy()) {
      return g;
    }
  }
  return nullptr;
}

// --- lifecycle ---

void Engine::Guard(const Component* c, const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    spdlog::error("{} of {} on '{}' failed: {}", what, c ? c->typeName() : "?",
                  c && c->owner_ ? c->owner_->Path() : "?", e.what());
  }
}

void Engine::OnActivated(Component& c) {
  if (c.destroyed_) return;
  if (c.typeName_.empty())
    if (const TypeInfo* t = registry_.Of(c)) c.typeName_ = t->name;
  if (!c.awoken_) {
    // Set before the call, so an Awake that throws is not run again.
    c.awoken_ = true;
    Guard(&c, "Awake", [&] { c.Awake(); });
  }
  // Tested after Awake, which may itself have disabled the component or deactivated its object. A
  // disabled component thus still gets its Awake.
  if (!c.enabled_ || c.listed_ || !c.owner_->activeInHierarchy_ || c.destroyed_) return;
  c.listed_ = true;
  live_.push_back(&c);
  Guard(&c, "OnEnable", [&] { c.OnEnable(); });
  if (!c.started_) pendingStart_.push_back(&c);
}

void Engine::OnDeactivated(Component& c) {
  routines_.StopOnDeactivate(&c);
  if (!c.listed_) return;
  c.listed_ = false;
  // The slot is emptied, not erased, so a walk in progress keeps its indexes. If B disables A
  // during a walk of [A, B, C], the list becomes [null, B, C] and C is still reached at index 2.
  std::replace(live_.begin(), live_.end(), &c, static_cast<Component*>(nullptr));
  Guard(&c, "OnDisable", [&] { c.OnDisable(); });
  Compact();
}

void Engine::OnEnabledChanged(Component& c) {
  if (c.enabled_) {
    OnActivated(c);
  } else if (c.listed_) {
    // Disabling a component does not stop its routines here, whereas deactivating its object goes
    // through StopOnDeactivate.
    c.listed_ = false;
    std::replace(live_.begin(), live_.end(), &c, static_cast<Component*>(nullptr));
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
    Compact();
  }
}

void Engine::RunStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch;
    // Components queued by a Start go into the emptied list and are handled by the next turn of
    // the outer loop, within the same call.
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      // A component disabled before its Start is dropped here and queued again by OnActivated. If
      // it was queued twice, started_ stops the second run.
      if (c->destroyed_ || c->started_ || !c->listed_ || c->owner_->destroyPending_) continue;
      c->started_ = true;
      Guard(c, "Start", [&] { c->Start(); });
    }
  }
}

void Engine::ForEachLive(void (Component::*fn)()) {
  ++iterating_;
  // The count is fixed up front, so components added during the walk wait for the next one.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (!c || !c->started_ || c->destroyed_ || c->owner_->destroyPending_) continue;
    Guard(c, "update", [&] { (c->*fn)(); });
  }
  --iterating_;
  Compact();
}

void Engine::Compact() {
  if (iterating_ > 0) return;
  std::erase(live_, nullptr);
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (c->listed_) {
    c->listed_ = false;
    std::replace(live_.begin(), live_.end(), c, static_cast<Component*>(nullptr));
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
  }
  // Set after OnDisable but before OnDestroy, so an OnDestroy can no longer start routines or
  // delayed calls.
  c->destroyed_ = true;
  routines_.StopAll(c);
  // A component that was never awoken gets no OnDestroy either.
  if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
  std::erase(pendingStart_, c);
}

void Engine::DestroyNow(GameObject* obj) {
  obj->destroyPending_ = true;
  // The subtree is made inactive before its components are destroyed, so deactivation is handled
  // while they still count as alive.
  obj->RefreshHierarchy(false);
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) DestroyComponentNow(c.get());
    services_->tweens().Kill(o);
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
  // The object and its children are freed when this pointer goes out of scope, so it has to come
  // last.
  std::unique_ptr<GameObject> owned = obj->DetachFromParent();
}

void Engine::RunHooks(Phase phase) {
  // Walked by index because a hook may add another and move the vector's storage; one added for
  // this phase runs in the same pass.
  for (std::size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].second.first == phase) hooks_[i].second.second();
}

int Engine::AddPhaseHook(Phase phase, std::function<void()> fn) {
  hooks_.push_back({nextListener_, {phase, std::move(fn)}});
  return nextListener_++;
}

void Engine::SetPaused(bool paused) {
  const bool was = this->paused();
  inBackground_ = paused;
  RaisePauseChange(was);
}

void Engine::SetCovered(bool covered) {
  const bool was = paused();
  covered_ = covered;
  RaisePauseChange(was);
}

void Engine::RaisePauseChange(bool was) {
  const bool paused = this->paused();
  // There are two reasons to pause, and components hear only of a change in the combined state.
  if (paused == was) return;
  // A callback may enable or disable components and so change live_, hence the copy.
  std::vector<Component*> snapshot(live_.begin(), live_.end());
  for (Component* c : snapshot)
    if (c && !c->destroyed_) Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Engine::Step(double seconds, double elapsed) {
  // Wall time never falls behind game time: 0.016 s of game time with 0.010 s elapsed counts as
  // 0.016 for both.
  elapsed = std::max(elapsed, seconds);
  if (paused()) {
    // A phone does not run the game while it is in the background or under another
    // app's screen; only the wall moves.
    clock_.AdvanceWall(elapsed);
    RunHooks(Phase::WhilePaused);
    return;
  }
  // Switching before the clock and callbacks start lets the whole frame run in one scene.
  if (pendingLoad_) SwitchScene();
  const int fixedSteps = clock_.BeginFrame(seconds, elapsed);
  RunStarts();
  for (int i = 0; i < fixedSteps; ++i) {
    clock_.BeginFixedStep();
    ForEachLive(&Component::FixedUpdate);
    RunHooks(Phase::FixedStep);
    routines_.ResumeAfterFixedStep();
    clock_.EndFixedStep();
  }
  RunHooks(Phase::BeforeUpdate);
  // Components that appeared during the fixed steps or the hooks get their Start before their
  // first Update.
  RunStarts();
  ForEachLive(&Component::Update);
  routines_.ResumeAfterUpdate();
  RunHooks(Phase::AfterUpdate);
  ForEachLive(&Component::LateUpdate);
  RunHooks(Phase::BeforeRender);
  routines_.ResumeAtEndOfFrame();
  RunHooks(Phase::EndOfFrame);

  // Moved out first, so a Destroy called from an OnDestroy joins the next frame's queue and leaves
  // this loop undisturbed.
  auto components = std::move(destroyComponentQueue_);
  destroyComponentQueue_.clear();
  for (auto& r : components) {
    Component* c = r.get();
    if (!c) continue;
    // The owner is read now because the erase below frees the component.
    GameObject* o = c->owner_;
    DestroyComponentNow(c);
    std::erase_if(o->components_, [c](auto& p) { return p.get() == c; });
  }
  // Objects queued under an already destroyed parent died with it.
  auto doomed = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (auto& r : doomed)
    if (GameObject* o = r.get()) DestroyNow(o);
  Compact();
}

}  // namespace zv
