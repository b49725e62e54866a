/*
 * Plays one state to open and another to close, swapping the close and door buttons each time.
 */
#include "levels/anims/open_close_paper.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv {

void OpenClosePaper::Open() {
  kit::PlayState(anim, animationName1);
  kit::Show(closeButton);
  kit::Hide(doorButton);
}

void OpenClosePaper::Close() {
  kit::PlayState(anim, animationName2);
  kit::Hide(closeButton);
  kit::Show(doorButton);
}

}  // namespace zv
