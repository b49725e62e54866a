/*
 * Pairs each script class of this group with its name in the registry passed in. One name,
 * level23, starts in lower case, and its spelling matches the class exactly.
 */
#include "levels/doors_1/doors_1_components.hpp"

#include "engine/core/registry.hpp"
#include "levels/doors_1/level15.hpp"
#include "levels/doors_1/level16.hpp"
#include "levels/doors_1/level18.hpp"
#include "levels/doors_1/level20.hpp"
#include "levels/doors_1/level23.hpp"

namespace zv {

void RegisterDoors1Components(ComponentRegistry& r) {
  r.Register<Level15>("Level15");
  r.Register<Level16>("Level16");
  r.Register<Level18>("Level18");
  r.Register<Level20>("Level20");
  r.Register<level23>("level23");
}

}  // namespace zv
