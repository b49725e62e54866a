#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 65: a handle that follows the finger up and down between world heights
// 1 and 3, moving the board the other way by as much. Pulled to the bottom it
// shows the next of the texts panel's children; pushed to the top it puts that
// one away and moves on to the next, round the five of them.
class Level65 : public Component {
 public:
  static constexpr float kLowest = 1;
  static constexpr float kHighest = 3;
  static constexpr float kShowFrom = 0.8f, kShowTo = 1.4f;
  static constexpr float kPutAwayFrom = 2.8f, kPutAwayTo = 3.3f;
  static constexpr int kTexts = 5;

  Ref<GameObject> plankBoard;
  Ref<GameObject> textsPanel;
  int counter = 0;  // the text a pull brings out next

  static void Describe(FieldSet& f) {
    f.field("plankBoard", &Level65::plankBoard).field("textsPanel", &Level65::textsPanel);
  }

  // The handle takes its own drags.
  bool HandlesPointer() const override { return true; }
  void OnDrag(const PointerEvent& ev) override;
};

}  // namespace zv
