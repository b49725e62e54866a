#pragma once

#include <vector>

// A stage sequence: the controls of each stage must be tapped in that stage's
// order, the stages one after another.
namespace zv::kit {

// One tap on control `tapped`: a right tap moves `counter` on, a wrong one sets
// it back to 0 without counting as the first tap of a new try. Returns the
// stage just finished (`stage` then points at the next one), or -1. Once every
// stage is done the taps change nothing.
int StepStageSequence(const std::vector<std::vector<int>>& orders, int tapped, int& stage,
                      int& counter);

}  // namespace zv::kit
