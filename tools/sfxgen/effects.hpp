#pragma once

#include "tools/sfxgen/sound.hpp"

// The short interface and game effects, each a fixed recipe with a fixed seed.
namespace zv::sfx {

Sound MakeButtonClick();
Sound MakeCoin();
Sound MakeClap();
Sound MakeDoorOpen();
Sound MakeKeypad();
Sound MakeRightAnswer();
Sound MakeWrongAnswer();

}  // namespace zv::sfx
