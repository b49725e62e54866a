/*
 * Enters the script classes of this door group in the component registry, each under a string
 * name. The names are literals separate from the C++ identifiers, so renaming a class leaves its
 * registered name as it was.
 */
#include "levels/doors_0/doors_0_components.hpp"

#include "engine/core/registry.hpp"
#include "levels/doors_0/level_10.hpp"
#include "levels/doors_0/level_12.hpp"
#include "levels/doors_0/level_3_new.hpp"
#include "levels/doors_0/level_4_new.hpp"
#include "levels/doors_0/level_5_new.hpp"
#include "levels/doors_0/level_6_new.hpp"
#include "levels/doors_0/level_7.hpp"

namespace zv {

void RegisterDoors0Components(ComponentRegistry& r) {
  r.Register<Level3New>("Level3New");
  r.Register<Level4New>("Level4New");
  r.Register<Level5New>("Level5New");
  r.Register<Level6New>("Level6New");
  r.Register<Level7>("Level7");
  r.Register<Level10>("Level10");
  r.Register<Level12>("Level12");
}

}  // namespace zv
