#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// How a player reveals a door's code: automation commands, run by `solve` and
// by the tests that prove every door can be opened from what it shows.
class LevelWalkthrough : public Component {
 public:
  std::vector<std::string> steps;
  static void Describe(FieldSet& f) { f.field("steps", &LevelWalkthrough::steps); }
};

}  // namespace zv
