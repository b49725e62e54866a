#pragma once

#include <memory>

namespace zv {

class AudioSystem;
class Engine;
class GameHooks;
class Input;
class PrefsStore;

// The engine's long-lived services, reached by behaviours through their engine.
class Services {
 public:
  explicit Services(Engine& engine);
  ~Services();

  Input& input() { return *input_; }
  AudioSystem& audio() { return *audio_; }
  // The preferences store in the data folder.
  PrefsStore& prefs() { return *prefs_; }
  // Installed by the game for the automation script; may be null.
  GameHooks* gameHooks() { return gameHooks_.get(); }
  void SetGameHooks(std::unique_ptr<GameHooks> hooks);

 private:
  std::unique_ptr<Input> input_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<GameHooks> gameHooks_;
};

}  // namespace zv
