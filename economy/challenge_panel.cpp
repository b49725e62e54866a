/*
 * Slides the challenge announcement in and, on its button, slides it out and moves the game on.
 * LoadNext() starts the slide first and lets NextLevel() run beside it, so the level change falls
 * in the middle of the movement.
 */
#include "economy/challenge_panel.hpp"

#include "economy/panel_slide.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "shell/sound/music_controller.hpp"

namespace zv {

void ChallengePanel::Describe(FieldSet& f) {
  f.field("animationTime", &ChallengePanel::animationTime)
      .field("easeIn", &ChallengePanel::easeIn)
      .op("show", &ChallengePanel::show)
      .op("hide", &ChallengePanel::hide)
      .op("LoadNext", &ChallengePanel::LoadNext);
}

void ChallengePanel::show() {
  gameObject().SetActive(true);
  SlideIn(gameObject(), animationTime, easeIn);
}

void ChallengePanel::hide() {
  SlideOut(gameObject(), animationTime, easeIn);
}

void ChallengePanel::LoadNext() {
  if (MusicController* m = MusicController::instance.get()) m->PlaySoundButtonClick();
  hide();
  StartCoroutine(NextLevel());
}

Routine ChallengePanel::NextLevel() {
  // With the default animationTime of 0.4 the wait is 0.2 seconds; the next level is then opened
  // and the panel switched off without waiting for the slide to complete.
  co_await WaitForSeconds{animationTime * 0.5f};
  if (GameplayController* c = GameplayController::instance.get()) c->OpenNextLevel();
  gameObject().SetActive(false);
}

}  // namespace zv
