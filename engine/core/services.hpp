#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace zv {

class AnimationSystem;
class AudioSystem;
class Engine;
class EventSystem;
class GameHooks;
class Input;
class OffscreenRenderer;
class PhysicsWorld2D;
class PrefsStore;
class Resources;
class TweenRunner;

// The engine's long-lived services, reached by behaviours through their engine.
class Services {
 public:
  explicit Services(Engine& engine);
  ~Services();

  Input& input() { return *input_; }
  AudioSystem& audio() { return *audio_; }
  // Pointer events for the controls on screen, and the current selection.
  EventSystem& events() { return *events_; }
  TweenRunner& tweens() { return *tweens_; }
  // The part of the 1080 × 1920 screen free of cut-outs, in screen units. The
  // desktop has none; a test may simulate one.
  struct ScreenRect {
    float x = 0, y = 0, width = 1080, height = 1920;
  };
  ScreenRect safeArea() const { return safeArea_; }
  void SetSafeArea(ScreenRect r) { safeArea_ = r; }
  // Plays the enabled Animators after each frame's Updates.
  AnimationSystem& animation() { return *animation_; }
  // The 2D physics of the world, stepped in every fixed step.
  PhysicsWorld2D& physics() { return *physics_; }
  // Draws frames with no display (screenshots); made on first use of its renderer.
  OffscreenRenderer& offscreen() { return *offscreen_; }
  // Text, XML, typed assets and pictures by path under assets/resources.
  const Resources& resources() const { return *resources_; }
  // The preferences store in the data folder.
  PrefsStore& prefs() { return *prefs_; }
  // Installed by the game for the automation script; may be null.
  GameHooks* gameHooks() { return gameHooks_.get(); }
  void SetGameHooks(std::unique_ptr<GameHooks> hooks);

  // Services of the layers above the engine, one per type, owned here for the
  // life of the app (null until provided).
  template <class T>
  T* Find() const {
    auto it = extras_.find(typeid(T));
    return it == extras_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    T& ref = *service;
    extras_[typeid(T)] = std::move(service);
    return ref;
  }

 private:
  std::unique_ptr<Input> input_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<PhysicsWorld2D> physics_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<GameHooks> gameHooks_;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> extras_;
  ScreenRect safeArea_;
};

}  // namespace zv
