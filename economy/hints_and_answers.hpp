#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Writes the level's hint and answer, as the level record holds them, into two
// labels of its panel.
class HintsAndAnswers : public Component {
 public:
  Ref<Text> hintText;
  Ref<Text> answerText;

  static void Describe(FieldSet& f);
  void Hint();
};

}  // namespace zv
