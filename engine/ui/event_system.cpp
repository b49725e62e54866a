/*
 * Turns each pointer sample into calls on components, tracking one press at a time. Process
 * converts a sample to canvas units and passes it to Down, Move or Up, which find the control
 * under the finger through HandlerAt. Down records the pressed control and the drag candidate,
 * Move may start a drag, and Release ends the press for both Up and an unfinished earlier one.
 * Handlers are called through Send, which looks the receiver up again each time.
 */
#include "engine/ui/event_system.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

namespace {

using Handler = void (Component::*)(const PointerEvent&);

GameObject* TopmostTarget(Engine& engine, Vec2 p) {
  // The list is rebuilt for each test, so a sample sees what handlers of earlier samples changed.
  // World items have no `graphic` and are passed over here.
  const std::vector<DrawItem> items = CollectDrawList(engine);
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->graphic && it->graphic->raycastTarget && it->Covers(p)) return it->object;
  return nullptr;
}

// The nearest live component at or above `obj` that passes `accept`.
template <class Accept>
Component* NearestUp(GameObject* obj, Accept accept) {
  for (GameObject* o = obj; o; o = o->parent())
    for (auto& c : o->components())
      if (c->isActiveAndEnabled() && c->HandlesPointer() && accept(*c)) return c.get();
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(Engine& engine, Input& input) : engine_(engine), input_(input) {}

void EventSystem::Process() {
  // A handler may feed the input while we walk it (a scripted tap): walk a copy.
  const std::vector<Input::PointerSample> samples = input_.pointerSamples();
  for (const auto& s : samples) {
    const Vec2 p = Input::ScreenToCanvas(s.position);
    switch (s.phase) {
      case Input::PointerPhase::Down:
        Down(p);
        break;
      case Input::PointerPhase::Move:
        Move(p);
        break;
      case Input::PointerPhase::Up:
        Up(p);
        break;
    }
  }
}

Component* EventSystem::HandlerAt(Vec2 canvasPoint, GameObject*& hit) const {
  hit = TopmostTarget(engine_, canvasPoint);
  // The world is asked only when no canvas graphic was hit, even if that graphic turns out to have
  // no handler. The search then climbs from the hit object, so an image inside a button finds the
  // button.
  if (!hit && worldPicker_) hit = worldPicker_(canvasPoint);
  return NearestUp(hit, [](const Component&) { return true; });
}

GameObject* EventSystem::HitTest(Vec2 canvasPoint) const {
  GameObject* hit = nullptr;
  Component* handler = HandlerAt(canvasPoint, hit);
  return handler ? &handler->gameObject() : nullptr;
}

// Reads `pressed_` as it stands, so Down calls this after setting it and Release before clearing
// it.
PointerEvent EventSystem::Event(Vec2 p, Vec2 delta) const {
  const Component* pressed = pressed_.get();
  return {p, pressPosition_, delta, pressed ? &pressed->gameObject() : nullptr};
}

void EventSystem::Send(const Ref<Component>& to, Handler fn, const char* what,
                       const PointerEvent& ev) {
  Component* c = to.get();
  // Checked on every send: a control switched off by its own OnPointerUp gets no OnPointerClick.
  if (!c || !c->isActiveAndEnabled()) return;
  engine_.Guard(c, what, [&] { (c->*fn)(ev); });
}

void EventSystem::HoverOnto(Component* handler, const PointerEvent& ev) {
  if (hovered_.get() == handler) return;
  const Ref<Component> old = hovered_;
  hovered_ = handler;
  Send(old, &Component::OnPointerExit, "OnPointerExit", ev);
  Send(hovered_, &Component::OnPointerEnter, "OnPointerEnter", ev);
}

void EventSystem::Down(Vec2 p) {
  // A lift the back end never reported ends the old press without a click.
  if (down_) Release(lastPosition_, {}, false);
  GameObject* hit = nullptr;
  Component* handler = HandlerAt(p, hit);
  down_ = true;
  dragging_ = false;
  pressPosition_ = lastPosition_ = p;
  pressed_ = handler;
  clickEligible_ = handler != nullptr;
  Component* claimer =
      NearestUp(hit, [](const Component& c) { return dynamic_cast<const DragHandler*>(&c); });
  // A DragHandler above the pressed control, such as a scroll area around a button, gets the drag.
  // Without one the pressed control drags itself, and can still click if the finger lifts over it.
  dragTarget_ = claimer ? claimer : handler;
  // Cleared before OnPointerDown goes out, so a control that selects itself there stays selected.
  if (!handler || selected_.get() != &handler->gameObject()) selected_ = nullptr;

  const PointerEvent ev = Event(p, {});
  HoverOnto(handler, ev);
  Send(pressed_, &Component::OnPointerDown, "OnPointerDown", ev);
}

void EventSystem::Move(Vec2 p) {
  if (!down_) return;
  const Vec2 delta = p - lastPosition_;
  lastPosition_ = p;
  GameObject* hit = nullptr;
  Component* over = HandlerAt(p, hit);
  PointerEvent ev = Event(p, delta);
  HoverOnto(over, ev);

  const Vec2 moved = p - pressPosition_;
  // The distance is straight from the press point and must exceed 10: a move of (6, 8) is exactly
  // 10 and starts nothing, (6, 9) is about 10.8 and does. The same sample then also sends the
  // first OnDrag.
  if (!dragging_ && dragTarget_ && std::hypot(moved.x, moved.y) > kDragThreshold) {
    dragging_ = true;
    Send(dragTarget_, &Component::OnBeginDrag, "OnBeginDrag", ev);
    if (dragTarget_ != pressed_) {
      // Another handler took the finger: the pressed control lets go and will not click.
      const Ref<Component> was = pressed_;
      // With `pressed_` empty, Release will not send this control a second OnPointerUp.
      pressed_ = nullptr;
      clickEligible_ = false;
      ev.pressed = nullptr;
      Send(was, &Component::OnPointerUp, "OnPointerUp", ev);
    }
  }
  if (dragging_) Send(dragTarget_, &Component::OnDrag, "OnDrag", ev);
}

void EventSystem::Up(Vec2 p) {
  if (!down_) return;
  const Vec2 delta = p - lastPosition_;
  lastPosition_ = p;
  GameObject* hit = nullptr;
  Component* over = HandlerAt(p, hit);
  // The null test keeps empty space under the finger from matching an empty `pressed_`.
  Release(p, delta, over != nullptr && over == pressed_.get());
}

void EventSystem::Release(Vec2 p, Vec2 delta, bool overPressed) {
  const PointerEvent ev = Event(p, delta);
  // The press is copied and cleared before any handler runs, so the calls below work from the
  // copies and handlers find no press in progress.
  const Ref<Component> pressed = pressed_, dragTarget = dragTarget_;
  const bool click = clickEligible_ && overPressed, dragged = dragging_;
  down_ = dragging_ = clickEligible_ = false;
  pressed_ = dragTarget_ = nullptr;

  Send(pressed, &Component::OnPointerUp, "OnPointerUp", ev);
  if (click) Send(pressed, &Component::OnPointerClick, "OnPointerClick", ev);
  if (dragged) Send(dragTarget, &Component::OnEndDrag, "OnEndDrag", ev);
  // A lifted finger is over nothing.
  HoverOnto(nullptr, ev);
}

}  // namespace zv
