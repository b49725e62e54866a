#pragma once

#include <vector>

#include "engine/core/game_object.hpp"

namespace zv::kit {

// Turns a ring of pieces one slot on. The list holds the piece standing in
// each slot; forward, entry k takes the piece of entry k-1 (and entry 0 the
// last one), backward the other way. Every piece then moves to the place of
// its new slot, which is where that slot's previous occupant stood.
void TurnRing(std::vector<Ref<GameObject>>& ring, bool forward);

}  // namespace zv::kit
