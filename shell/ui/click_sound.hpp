#pragma once

#include "shell/sound/music_controller.hpp"

namespace zv {

// The button click of the sound controller, when there is one.
inline void PlayButtonClick() {
  if (MusicController* sound = MusicController::instance.get()) sound->PlaySoundButtonClick();
}

}  // namespace zv
