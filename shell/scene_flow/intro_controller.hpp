#pragma once

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The first scene: writes the start-up defaults, builds the level order and,
// after the background's zoom, sends the player to the level they are up to.
class IntroController : public Component {
 public:
  static constexpr int ID_NOTIFY_PLAY_GAME1 = 1;
  static constexpr int ID_NOTIFY_PLAY_GAME2 = 2;
  static constexpr int ID_NOTIFY_PLAY_GAME3 = 3;
  static constexpr float kIntroSeconds = 1.5f;

  Ref<Animator> bgAnim;
  Ref<AudioSource> audioSource;
  SoundRef numpadClip, doorOpenClip;

  static void Describe(FieldSet& f);
  void Awake() override;
  void PlayGame();
  // Sets up the daily reminders; for a control of the scene to call.
  void SetNotify();

 private:
  Routine Intro();
};

}  // namespace zv
