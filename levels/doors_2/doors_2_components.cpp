/*
 * Adds this group's door scripts to the given registry by class and name. A new script needs both
 * its header included here and a line in the function, since nothing here discovers classes by
 * itself.
 */
#include "levels/doors_2/doors_2_components.hpp"

#include "engine/core/registry.hpp"
#include "levels/doors_2/level25.hpp"
#include "levels/doors_2/level28.hpp"
#include "levels/doors_2/level29.hpp"
#include "levels/doors_2/level30.hpp"
#include "levels/doors_2/level32.hpp"
#include "levels/doors_2/level34.hpp"

namespace zv {

void RegisterDoors2Components(ComponentRegistry& r) {
  r.Register<Level25>("Level25");
  r.Register<Level28>("Level28");
  r.Register<Level29>("Level29");
  r.Register<Level30>("Level30");
  r.Register<Level32>("Level32");
  r.Register<Level34>("Level34");
}

}  // namespace zv
