#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A door not designed yet: it shows its own code on the sign above it, so the
// level screen around it can be played end to end.
class StandInCode : public Component {
 public:
  std::string code;
  static void Describe(FieldSet& f) { f.field("code", &StandInCode::code); }
  void Awake() override;
};

}  // namespace zv
