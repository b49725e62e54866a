/*
 * Plays the configured animation state whenever Open is called.
 */
#include "levels/anims/open_paper.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv {

void OpenPaper::Open() {
  kit::PlayState(anim, animationName);
}

}  // namespace zv
