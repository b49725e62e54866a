#pragma once

#include "tools/sfxgen/sound.hpp"

namespace zv::sfx {

// The background loop: four chords with a soft lead, folded so it loops without a seam.
Sound MakeMusicLoop();

}  // namespace zv::sfx
