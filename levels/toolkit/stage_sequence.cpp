#include "levels/toolkit/stage_sequence.hpp"

#include <cstddef>

namespace zv::kit {

int StepStageSequence(const std::vector<std::vector<int>>& orders, int tapped, int& stage,
                      int& counter) {
  if (stage < 0 || static_cast<std::size_t>(stage) >= orders.size()) return -1;
  const std::vector<int>& seq = orders[static_cast<std::size_t>(stage)];
  if (counter >= 0 && static_cast<std::size_t>(counter) < seq.size() &&
      seq[static_cast<std::size_t>(counter)] == tapped)
    ++counter;
  else
    counter = 0;
  if (static_cast<std::size_t>(counter) != seq.size()) return -1;
  counter = 0;
  return stage++;
}

}  // namespace zv::kit
