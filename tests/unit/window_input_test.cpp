/*
 * Feeds hand-made SDL events to a WindowInput, without opening a window, and checks both what
 * reaches Input and which Action comes back. Small builders make the events, and the fixture's
 * Feed passes each to Handle together with a window-to-logical mapping. Tick stands for the
 * passing of a frame, which the shake needs in order to play out. Held keys and fingers carry over
 * from one event to the next, so the order of the Feed calls within a test matters.
 */
#include "engine/platform/window_input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.hpp"

namespace zv {
namespace {

using Action = WindowInput::Action;

SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// SDL_Event is a union, so the type decides which member may be filled. For motion the button
// argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// The position stays zero, as these tests look only at how many fingers are down.
SDL_Event Finger(Uint32 type, SDL_FingerID id) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  return e;
}

// GoogleTest builds a new fixture for each test, so no held key or finger leaks into the next one.
struct WindowInputTest : ::testing::Test {
  WindowInput translator;
  Input input;
  // A 540 × 960 window: every window pixel covers two logical ones.
  WindowInput::ToLogical toLogical = [](int x, int y) {
    // Maps to a 1080 × 1920 space with y still growing downwards; turning it upside down is left
    // to the code under test.
    return Vec2{static_cast<float>(x) * 2, static_cast<float>(y) * 2};
  };
  Action Feed(const SDL_Event& e) { return translator.Handle(e, input, toLogical); }
};

TEST_F(WindowInputTest, MouseIsTheFingerWithTheScreenOriginAtTheBottomLeft) {
  Feed(Mouse(SDL_MOUSEMOTION, 10, 10));  // hovering: no finger yet
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 900));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 900, SDL_BUTTON_RIGHT));
  Feed(Mouse(SDL_MOUSEMOTION, 110, 880));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 120, 860));
  Feed(Mouse(SDL_MOUSEMOTION, 130, 850));
  const auto& s = input.pointerSamples();
  // Six events leave three samples: the hover, the right button and the motion after the release
  // add none.
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].phase, Input::PointerPhase::Down);
  // Window (100, 900) becomes logical (200, 1800), and 1800 from the top of 1920 is 120 from the
  // bottom.
  EXPECT_EQ(s[0].position, (Vec2{200, 120}));
  EXPECT_EQ(s[1].phase, Input::PointerPhase::Move);
  EXPECT_EQ(s[1].position, (Vec2{220, 160}));
  EXPECT_EQ(s[2].phase, Input::PointerPhase::Up);
  EXPECT_EQ(s[2].position, (Vec2{240, 200}));
  EXPECT_FALSE(input.GetMouseButton());
}

TEST_F(WindowInputTest, KeysAreThePhonesKeys) {
  Feed(Key(SDLK_4, true));
  Feed(Key(SDLK_4, true, /*repeat=*/true));
  Feed(Key(SDLK_KP_7, true));
  Feed(Key(SDLK_KP_0, true));
  Feed(Key(SDLK_0, true));
  Feed(Key(SDLK_9, false));
  Feed(Key(SDLK_a, true));
  // The repeated 4, the release of 9 and the letter add nothing, while keypad and top-row digits
  // count alike. No frame is stepped in between, so the digits pile up in the order typed.
  EXPECT_EQ(input.digitsTyped(), (std::vector<int>{4, 7, 0, 0}));
  EXPECT_FALSE(input.GetBackKeyDown());
  Feed(Key(SDLK_ESCAPE, true));
  EXPECT_TRUE(input.GetBackKeyDown());
}

TEST_F(WindowInputTest, WindowEventsBecomeActions) {
  // The rows run through one translator in turn, so a minimise right after a lost focus must still
  // report kBackground, and a restore after a gained focus kForeground.
  const struct {
    SDL_Event event;
    Action expected;
  } cases[] = {
      {WindowEvent(SDL_WINDOWEVENT_CLOSE), Action::kClose},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Action::kBackground},
      {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), Action::kBackground},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Action::kForeground},
      {WindowEvent(SDL_WINDOWEVENT_RESTORED), Action::kForeground},
      {WindowEvent(SDL_WINDOWEVENT_MOVED), Action::kNone},
      {WindowEvent(SDL_WINDOWEVENT_EXPOSED), Action::kRedraw},
      {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), Action::kRedraw},
      {WindowEvent(SDL_WINDOWEVENT_SHOWN), Action::kRedraw},
      {SDL_Event{.type = SDL_RENDER_TARGETS_RESET}, Action::kRedraw},
      {SDL_Event{.type = SDL_RENDER_DEVICE_RESET}, Action::kRedraw},
      {SDL_Event{.type = SDL_QUIT}, Action::kClose},
      {Key(SDLK_F11, true), Action::kToggleFullscreen},
      {Key(SDLK_F11, false), Action::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(Feed(c.event), c.expected) << c.event.type;
}

TEST_F(WindowInputTest, ArrowKeysTiltThePhoneWhileHeld) {
  const float t = WindowInput::kTilt;
  Feed(Key(SDLK_LEFT, true));
  // Each arrow moves one axis by kTilt, and z stays at -1 throughout.
  EXPECT_EQ(input.acceleration(), (Vec3{-t, 0, -1}));
  Feed(Key(SDLK_UP, true));
  EXPECT_EQ(input.acceleration(), (Vec3{-t, t, -1}));
  Feed(Key(SDLK_LEFT, false));
  EXPECT_EQ(input.acceleration(), (Vec3{0, t, -1}));
  Feed(Key(SDLK_DOWN, true));  // up and down cancel out
  EXPECT_EQ(input.acceleration(), (Vec3{0, 0, -1}));
  // Without a key change the reading is left alone, so a script's own stands.
  input.SetAcceleration({0.3f, 0.2f, -0.9f});
  translator.Tick(input);
  EXPECT_EQ(input.acceleration(), (Vec3{0.3f, 0.2f, -0.9f}));
}

TEST_F(WindowInputTest, ShakeIsAShortBurstOfAlternatingSpikes) {
  // With an arrow held first, the test shows that a spike replaces the tilt and is not added to
  // it: the size below must be exactly kShake.
  Feed(Key(SDLK_RIGHT, true));
  Feed(Key(SDLK_s, true));
  std::vector<float> xs;
  // Two ticks more than the burst, so that the last reading is taken after it has ended.
  for (int i = 0; i < WindowInput::kShakeFrames + 2; ++i) {
    translator.Tick(input);
    xs.push_back(input.acceleration().x);
  }
  const float k = WindowInput::kShake;
  // Stops one short of kShakeFrames, so the reading of the burst's last tick is left open.
  for (std::size_t i = 0; i + 1 < WindowInput::kShakeFrames; ++i) {
    EXPECT_EQ(std::fabs(xs[i]), k) << i;
    if (i > 0) {
      EXPECT_EQ(xs[i], -xs[i - 1]) << i;
    }
  }
  // Afterwards the held arrow's tilt comes back.
  EXPECT_EQ(xs.back(), WindowInput::kTilt);
  EXPECT_EQ(input.acceleration().z, -1);
}

// A touch screen (the browser on a phone): every finger counts, the first one
// also arrives as the mouse, and a finger lifted twice or never seen going
// down does not make the count drift.
TEST_F(WindowInputTest, FingersOnATouchScreenAreTheTouchCount) {
  Feed(Finger(SDL_FINGERDOWN, 7));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 900));
  // The finger and the mouse press it also causes must count once, not twice.
  EXPECT_EQ(input.touchCount(), 1);
  Feed(Finger(SDL_FINGERDOWN, 9));
  EXPECT_EQ(input.touchCount(), 2);
  Feed(Finger(SDL_FINGERUP, 7));
  Feed(Finger(SDL_FINGERUP, 7));
  Feed(Finger(SDL_FINGERUP, 4));
  // Only finger 9 is left: the second lift of 7 and the lift of the unknown 4 must not take it off
  // the count.
  EXPECT_EQ(input.touchCount(), 1);
  Feed(Finger(SDL_FINGERUP, 9));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 100, 900));
  EXPECT_EQ(input.touchCount(), 0);
  // With no finger down the mouse speaks for itself again.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 900));
  EXPECT_EQ(input.touchCount(), 1);
}

}  // namespace
}  // namespace zv
