#include "assets/doors/065/level_65.hpp"

#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "levels/toolkit/world_height.hpp"

namespace zv {

void Level65::OnDrag(const PointerEvent& ev) {
  const float y = kit::PointerHeight(ev);
  if (kLowest < y && y < kHighest) {
    GameObject& handle = gameObject();
    const float old = kit::WorldHeight(handle);
    kit::SetWorldHeight(handle, y);
    kit::SetWorldHeight(*plankBoard, kit::WorldHeight(*plankBoard) + (old - y));
  }
  // The finger's height decides, not the handle's: a pull past the bottom still
  // brings the text out.
  if (kShowFrom < y && y < kShowTo) kit::Show(kit::Child(textsPanel, counter));
  if (kPutAwayFrom < y && y < kPutAwayTo && kit::IsShown(kit::Child(textsPanel, counter))) {
    kit::Hide(kit::Child(textsPanel, counter));
    counter = (counter + 1) % kTexts;
  }
}

}  // namespace zv
