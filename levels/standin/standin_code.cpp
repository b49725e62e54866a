#include "levels/standin/standin_code.hpp"

#include "engine/ui/graphic.hpp"
#include "levels/level_walkthrough.hpp"

namespace zv {

void StandInCode::Awake() {
  GameObject* sign = gameObject().Find("Sign/Code");
  if (auto* label = sign ? sign->GetComponent<Text>() : nullptr) label->text = code;
  // A player reads the code off the sign: the walkthrough checks it is there.
  if (auto* walkthrough = gameObject().GetComponent<LevelWalkthrough>(); walkthrough && sign) {
    walkthrough->steps = {"expect-text \"" + sign->Path() + "\" \"" + code + "\""};
  }
}

}  // namespace zv
