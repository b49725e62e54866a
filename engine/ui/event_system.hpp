#pragma once

#include <functional>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_event.hpp"

namespace zv {

class Component;
class Engine;
class GameObject;
class Input;

// Turns the frame's pointer samples into pointer events on the controls under
// the finger, the way the well-known engines do: enter, down, a drag once the
// finger has moved far enough, up, a click when the finger lifts over the
// control it pressed and no other handler took the drag, exit.
//
// Like a finger, the pointer is over something only while it touches: moves
// with nothing pressed (a mouse hovering) send nothing.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 10.0f;  // canvas units from the press

  EventSystem(Engine& engine, Input& input);

  // Dispatches this frame's samples in order; the engine calls it before Update.
  void Process();

  // The object of the topmost pointer handler at a canvas point, or null when
  // nothing there takes taps (an image that catches taps but handles none hides
  // what lies under it).
  GameObject* HitTest(Vec2 canvasPoint) const;

  // What lies under a canvas point behind every canvas, in the world: the
  // physics installs it so that objects with colliders take the pointer.
  using WorldPicker = std::function<GameObject*(Vec2 canvasPoint)>;
  void SetWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }

  // The control the player last pressed. A press elsewhere clears it; the
  // controls select themselves when pressed.
  GameObject* currentSelected() const { return selected_.get(); }
  void SetSelected(GameObject* obj) { selected_ = obj; }

 private:
  Component* HandlerAt(Vec2 canvasPoint, GameObject*& hit) const;
  void Down(Vec2 p);
  void Move(Vec2 p);
  void Up(Vec2 p);
  void Release(Vec2 p, Vec2 delta, bool overPressed);
  void HoverOnto(Component* handler, const PointerEvent& ev);
  void Send(const Ref<Component>& to, void (Component::*fn)(const PointerEvent&), const char* what,
            const PointerEvent& ev);
  PointerEvent Event(Vec2 p, Vec2 delta) const;

  Engine& engine_;
  Input& input_;
  WorldPicker worldPicker_;
  Ref<Component> hovered_;
  Ref<Component> pressed_;
  Ref<Component> dragTarget_;  // who gets the drag if the finger moves far enough
  Ref<GameObject> selected_;
  bool down_ = false;
  bool dragging_ = false;
  bool clickEligible_ = false;
  Vec2 pressPosition_{};
  Vec2 lastPosition_{};
};

}  // namespace zv
