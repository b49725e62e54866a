#pragma once

#include <string>

#include "engine/core/fields.hpp"
#include "engine/tween/ease_field.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

// Shown before a new door: the message of the level just finished, the new
// door's number and, where the level has one, its answer video.
class GameIntro : public PopUp {
 public:
  static constexpr float kTextDelay = 0.5f;

  Ref<Text> introMessage, doorNumber;
  Ref<GameObject> youtubeButton;
  std::string urlLink;
  float animationTime = 0.4f;
  Ease easeIn = Ease::OutCubic;

  static void Describe(FieldSet& f);
  void Start() override { show(); }

  void show() override;
  void hide() override;
  void LoadNext();
  void OpenUrl();

 private:
  // Set from the moment it starts to leave until it is shown again: a tap on
  // next while it slides out must not start the slide again, or quick taps
  // would keep it on screen.
  bool leaving_ = false;
  Routine ShowTexts();
  Routine NextLevel();
};

}  // namespace zv
