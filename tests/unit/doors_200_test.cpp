#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas_space.hpp"
#include "tests/support/door_panel.hpp"

// The lighting board's hold-to-light pushes behind the painted gauze, worked
// with a finger that goes down and lifts again on the virtual clock.
namespace zv {
namespace {

class GauzeDoor : public test::DoorPanel {
 protected:
  Vec2 CentreOf(const std::string& path) const {
    Vec2 min, size;
    At(path).LocalRect(min, size);
    return Input::CanvasToScreen(CanvasMatrix(At(path)).Apply(min + size * 0.5f));
  }
  void FingerDown(const std::string& path) {
    engine_->services().input().PointerDown(CentreOf(path));
    Wait(0.05);
  }
  void FingerUp(const std::string& path) {
    engine_->services().input().PointerUp(CentreOf(path));
    Wait(0.05);
  }
};

TEST_F(GauzeDoor, AHeldPushLiftsOnlyItsOwnBayOfGauzeUntilTheFingerLifts) {
  OpenDoor(200);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("push " + std::to_string(k));
    const std::string push = "Desk/" + std::to_string(k);
    FingerDown(push);
    for (int other = 0; other < 4; ++other)
      EXPECT_EQ(Shown("Desk/" + std::to_string(other) + "/Gauze"), other != k);
    Wait(2);  // held on: the bay stays lit however long the finger rests
    EXPECT_FALSE(Shown(push + "/Gauze"));
    FingerUp(push);
    EXPECT_TRUE(Shown(push + "/Gauze"));
  }
  EXPECT_FALSE(Shown("Cue/Sheet"));
}

TEST_F(GauzeDoor, AFingerThatWentDownElsewhereAndLiftsOnAPushLightsNothing) {
  OpenDoor(200);
  // Down on the batten, up on the push: the push never saw the press.
  FingerDown("Batten");
  FingerUp("Desk/2");
  EXPECT_TRUE(Shown("Desk/2/Gauze"));
  // Down on one push and lifted over another: the held one goes dark again,
  // the other is untouched.
  FingerDown("Desk/0");
  EXPECT_FALSE(Shown("Desk/0/Gauze"));
  FingerUp("Desk/1");
  EXPECT_TRUE(Shown("Desk/0/Gauze"));
  EXPECT_TRUE(Shown("Desk/1/Gauze"));
}

TEST_F(GauzeDoor, ThroughTheAutomationAHoldKeepsTheBayLitWhileOtherLinesRun) {
  OpenDoor(200);
  Run("hold " + door_ + "Desk/3\nwait 1\nexpect-inactive " + door_ + "Desk/3/Gauze\nrelease");
  EXPECT_TRUE(Shown("Desk/3/Gauze"));
  EXPECT_EQ(Label("Behind/3/Easel/Digit"), "5");
}

}  // namespace
}  // namespace zv
