/*
 * Binds the shared animation behaviours to the names they are created by. Each string is a key
 * separate from the C++ type, so renaming a class must leave its string alone wherever stored data
 * uses it.
 */
#include "levels/anims/anim_components.hpp"

#include "engine/core/registry.hpp"
#include "levels/anims/destroy_self.hpp"
#include "levels/anims/hand_anim.hpp"
#include "levels/anims/level_animations.hpp"
#include "levels/anims/level_anims_31_to_40.hpp"
#include "levels/anims/open_close_paper.hpp"
#include "levels/anims/open_paper.hpp"

namespace zv {

void RegisterAnimToolkitComponents(ComponentRegistry& r) {
  r.Register<LevelAnimations>("LevelAnimations");
  r.Register<LevelAnims31To40>("LevelAnims31To40");
  r.Register<OpenPaper>("OpenPaper");
  r.Register<OpenClosePaper>("OpenClosePaper");
  r.Register<DestroySelf>("DestroySelf");
  r.Register<HandAnim>("HandAnim");
}

}  // namespace zv
