#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Boxes opened in a set order: box n (entry n-1, with the states "LidOpen",
// "LidClose" and a resting "Idle") must come next, or every open lid shuts and
// the order starts again. Child 1 of a box is the seal on its lid. The fourth
// box shows the two halves of the code.
class Level105 : public Component {
 public:
  static constexpr int kLastBox = 4;
  static constexpr float kSealSeconds = 1.0f;

  std::vector<Ref<GameObject>> boxes;
  Ref<GameObject> code1;
  Ref<GameObject> code2;
  int buttonCounter = 1;  // the box expected next

  static void Describe(FieldSet& f);

  void OpenLid();

 private:
  Routine ResealAfterClose(Ref<GameObject> box);
};

}  // namespace zv
