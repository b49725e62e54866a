/*
 * Turns single SDL events into phone input by remembering which arrows are held, whether the left
 * button is down, which fingers touch and how much of a shake is left. Handle updates that state
 * and passes pointer, key and tilt changes to Input at once, returning an action only for what the
 * window must do itself. A shake is merely started there; Tick plays it out, one reading per call.
 */
#include "engine/platform/window_input.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"

namespace zv {
namespace {

enum Phase { kDown, kMove, kUp };

int DigitOf(SDL_Keycode key) {
  if (key >= SDLK_0 && key <= SDLK_9) return key - SDLK_0;
  // SDL numbers the keypad 1 to 9 and then 0, so its zero needs a test of its own.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return key - SDLK_KP_1 + 1;
  if (key == SDLK_KP_0) return 0;
  return -1;
}

}  // namespace

Vec3 WindowInput::Tilt() const {
  // Opposite arrows held together cancel to 0; left alone gives -0.5. The z of -1 stays fixed, so
  // a tilted reading is longer than 1 g.
  const auto axis = [](bool minus, bool plus) {
    return (plus ? kTilt : 0.0f) - (minus ? kTilt : 0.0f);
  };
  return {axis(left_, right_), axis(down_, up_), -1.0f};
}

void WindowInput::PointerAt(int x, int y, int phase, Input& input, const ToLogical& toLogical) {
  const Vec2 logical = toLogical(x, y);
  // The phone's screen units have their origin at the bottom left.
  const Vec2 screen{logical.x, Input::kScreenHeight - logical.y};
  if (phase == kDown) input.PointerDown(screen);
  if (phase == kMove) input.PointerMove(screen);
  if (phase == kUp) input.PointerUp(screen);
}

WindowInput::Action WindowInput::Handle(const SDL_Event& event, Input& input,
                                        const ToLogical& toLogical) {
  switch (event.type) {
    case SDL_QUIT:
      return Action::kClose;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return Action::kClose;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          return Action::kBackground;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          return Action::kForeground;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_SHOWN:
          return Action::kRedraw;
        default:
          return Action::kNone;
      }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return Action::kRedraw;
    case SDL_MOUSEBUTTONDOWN:
      // pressed_ pairs the events: a second press, or a release without a press, is dropped, so
      // Input sees downs and ups strictly in turn.
      if (event.button.button != SDL_BUTTON_LEFT || pressed_) return Action::kNone;
      pressed_ = true;
      PointerAt(event.button.x, event.button.y, kDown, input, toLogical);
      return Action::kNone;
    case SDL_MOUSEMOTION:
      // A finger is only seen while it touches: no hovering.
      if (pressed_) PointerAt(event.motion.x, event.motion.y, kMove, input, toLogical);
      return Action::kNone;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !pressed_) return Action::kNone;
      pressed_ = false;
      PointerAt(event.button.x, event.button.y, kUp, input, toLogical);
      return Action::kNone;
    // A touch screen also sends its first finger as the mouse; these only count.
    case SDL_FINGERDOWN:
      // Keyed by finger id, so a repeated down is not counted twice and an unknown up removes
      // nothing.
      fingers_.insert(event.tfinger.fingerId);
      input.SetTouchCount(static_cast<int>(fingers_.size()));
      return Action::kNone;
    case SDL_FINGERUP:
      fingers_.erase(event.tfinger.fingerId);
      // With no finger left the pointer's own state speaks again.
      input.SetTouchCount(fingers_.empty() ? -1 : static_cast<int>(fingers_.size()));
      return Action::kNone;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const SDL_Keycode key = event.key.keysym.sym;
      bool* arrow = key == SDLK_LEFT    ? &left_
                    : key == SDLK_RIGHT ? &right_
                    : key == SDLK_UP    ? &up_
                    : key == SDLK_DOWN  ? &down_
                                        : nullptr;
      // Arrows are handled before the release and repeat test because their releases matter too.
      // During a shake the key is only remembered, and the last Tick reports it.
      if (arrow) {
        *arrow = down;
        // Only a change of keys moves the reading, so a script's own reading stands.
        if (shakeLeft_ == 0) input.SetAcceleration(Tilt());
        return Action::kNone;
      }
      if (!down || event.key.repeat) return Action::kNone;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.BackKey();
      if (key == SDLK_F11) return Action::kToggleFullscreen;
      // Pressing S again in mid-shake starts the count over.
      if (key == SDLK_s) shakeLeft_ = kShakeFrames;
      if (const int digit = DigitOf(key); digit >= 0) input.DigitKey(digit);
      return Action::kNone;
    }
    default:
      return Action::kNone;
  }
}

void WindowInput::Tick(Input& input) {
  // With no shake running Input is left untouched, so a reading set elsewhere survives.
  if (shakeLeft_ == 0) return;
  --shakeLeft_;
  if (shakeLeft_ == 0) {
    input.SetAcceleration(Tilt());
    return;
  }
  // From 6, the calls give x = -2.5, 2.5, -2.5, 2.5, -2.5, and the sixth restores the tilt. Up and
  // down tilt still shows in y meanwhile.
  const float x = shakeLeft_ % 2 == 0 ? kShake : -kShake;
  input.SetAcceleration({x, Tilt().y, -1.0f});
}

}  // namespace zv
