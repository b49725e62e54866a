/*
 * Creates the engine's services in dependency order and ties them to the frame through phase
 * hooks: pointer events before the Updates, sound and tweens after them, input clean-up at the
 * end.
 */
#include "engine/core/services.hpp"

#include "engine/anim/animation_system.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/automation/game_hooks.hpp"
#include "engine/core/engine.hpp"
#include "engine/files/resources.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/render/offscreen_renderer.hpp"
#include "engine/tween/tween_runner.hpp"
#include "engine/ui/event_system.hpp"

namespace zv {

// Members are initialised in the order the class declares them, so input_ exists before events_
// takes a reference to it; animation_ and physics_ stay null until the body.
Services::Services(Engine& engine)
    : input_(std::make_unique<Input>()),
      // Headless runs never open a sound device: they play silently on the game clock.
      audio_(std::make_unique<AudioSystem>(engine.config().assetsDir / "sound",
                                           !engine.config().headless)),
      events_(std::make_unique<EventSystem>(engine, *input_)),
      tweens_(std::make_unique<TweenRunner>()),
      prefs_(std::make_unique<PrefsStore>(engine.config().dataDir / "prefs.sqlite")),
      resources_(std::make_unique<Resources>(engine.config().assetsDir)),
      offscreen_(std::make_unique<OffscreenRenderer>(engine.config().assetsDir)) {
  // The hooks capture this, so the Services object must stay in place for as long as the engine
  // runs them.
  engine.AddPhaseHook(Engine::Phase::BeforeUpdate, [this] { events_->Process(); });
  engine.AddPhaseHook(Engine::Phase::EndOfFrame, [this] { input_->EndFrame(); });
  engine.AddPhaseHook(Engine::Phase::AfterUpdate, [this, &engine] {
    audio_->Advance(engine.clock().unscaledDeltaTime());
    tweens_->Update(engine.clock().deltaTime(), engine.clock().unscaledDeltaTime());
  });
  // After the tweens' hook, so that an animated property wins over a tween on it.
  animation_ = std::make_unique<AnimationSystem>(engine);
  physics_ = std::make_unique<PhysicsWorld2D>(engine, *events_);
}

// Defaulted here, where the service types are complete; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
Services::~Services() = default;

void Services::SetGameHooks(std::unique_ptr<GameHooks> hooks) {
  gameHooks_ = std::move(hooks);
}

}  // namespace zv
