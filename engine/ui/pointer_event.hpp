#pragma once

#include "engine/core/math.hpp"

namespace zv {

class GameObject;

// What a pointer handler learns about the finger, in canvas units.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;  // where the finger went down
  Vec2 delta;          // movement since the previous sample
  // The object of the handler that took the press; null once a drag has taken
  // the finger away from it.
  GameObject* pressed = nullptr;
};

// Mixed into a pointer handler that takes the drags beginning anywhere inside it,
// even on a control of its own (a scroll view swiped from one of its buttons, a
// slider dragged by its handle). Handlers without it get drags only when no such
// handler lies above the pressed object.
class DragHandler {
 protected:
  ~DragHandler() = default;
};

}  // namespace zv
