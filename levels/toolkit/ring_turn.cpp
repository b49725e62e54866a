/*
 * Rotates the list of pieces by one entry and then moves the pieces to match.
 */
#include "levels/toolkit/ring_turn.hpp"

#include <algorithm>

namespace zv::kit {

void TurnRing(std::vector<Ref<GameObject>>& ring, bool forward) {
  std::vector<Vec3> places;
  places.reserve(ring.size());
  // Places are saved first, because the moves below overwrite them.
  for (const Ref<GameObject>& piece : ring) places.push_back(piece->position());
  // Rotating through reverse iterators shifts towards the end: A, B, C becomes C, A, B. The other
  // branch gives B, C, A.
  if (forward)
    std::rotate(ring.rbegin(), ring.rbegin() + 1, ring.rend());
  else
    std::rotate(ring.begin(), ring.begin() + 1, ring.end());
  for (std::size_t k = 0; k < ring.size(); ++k) ring[k]->SetPosition(places[k]);
}

}  // namespace zv::kit
