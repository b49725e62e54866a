/*
 * Plays one scene of small motion puzzles through script commands and compares positions, angles,
 * scales and velocities with values worked out by hand. The fixture loads the scene and steps one
 * frame; after that Run moves the virtual clock, and the other helpers look objects up by path at
 * the moment of asking. Because time is virtual, a test can count frames and physics steps. A
 * reading or a touch stays set between Run calls until another command changes it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/automation/script_parser.hpp"
#include "app/automation/script_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "levels/motion/rotate_telescope.hpp"
#include "levels/motion/shake.hpp"
#include "shell/game_components.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// The motion showcase on the real assets, played with automation commands on
// the virtual clock.
class MotionShowcase : public ::testing::Test {
 protected:
  MotionShowcase() {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    engine_->LoadScene("Motion Showcase");
    engine_->Step(1.0 / 60);
  }
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  GameObject& Obj(const std::string& path) {
    GameObject* g = engine_->activeScene().FindPath(path);
    if (!g) throw std::runtime_error("no " + path);
    return *g;
  }
  Vec3 At(const std::string& path) { return Obj(path).position(); }
  Shake& shake() { return *Obj("Shake Box").GetComponent<Shake>(); }
  Vec2 DieVelocity(int k) {
    return Obj("Shake Box/Die " + std::to_string(k)).GetComponent<Rigidbody2D>()->velocity();
  }
  // In float, so that it can be compared for equality with the stored time of the last push.
  float Now() { return static_cast<float>(engine_->clock().unscaledTime()); }

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(MotionShowcase, TouchesPushNothingBeforeTheFirstShake) {
  Run("wait 1\ntouch 1\nwait 1\ntouch 0");
  EXPECT_FALSE(shake().shakeDone);
  EXPECT_EQ(shake().timeSinceLastShake, 0);
  Run("expect-inactive \"Shake Box/Die 1\"\nexpect-active \"Shake Box/Lid\"");
}

TEST_F(MotionShowcase, AShakeOpensTheBoxAndPushesEveryDieWithItsOwnStrength) {
  // With gravity off the push alone gives the dice their speed, and y has to stay at 0.
  engine_->services().physics().SetGravity({0, 0});
  // Read the dice in the frame of the push, before they reach a wall.
  Run("wait 0.6\naccel 3 0 -1\nwait 0.02");
  EXPECT_TRUE(shake().shakeDone);
  Run("expect-inactive \"Shake Box/Lid\"\nexpect-active \"Shake Box/Walls\"");
  // 0.38 squared is 0.1444, which puts the allowed speeds below between 0.3 / 0.1444 = 2.08 and
  // 0.9 / 0.1444 = 6.23.
  const float m = 0.38f * 0.38f;  // each die's mass at density 1
  float speeds[3];
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    Run("expect-active \"Shake Box/Die " + std::to_string(k) + "\"");
    speeds[k - 1] = DieVelocity(k).x;
    // 3 g × 0.2 × a strength from 0.5 to 1.5, over the die's mass.
    EXPECT_GE(speeds[k - 1], 3 * 0.2f * 0.5f / m - 1e-3f);
    EXPECT_LE(speeds[k - 1], 3 * 0.2f * 1.5f / m + 1e-3f);
    EXPECT_NEAR(DieVelocity(k).y, 0, 1e-4);
  }
  EXPECT_FALSE(speeds[0] == speeds[1] && speeds[1] == speeds[2]);
}

TEST_F(MotionShowcase, StrongReadingsCloserThanTheIntervalGiveOnePush) {
  Run("wait 0.6\naccel 3 0 -1\nwait 0.02");
  // Despite its name the field holds the clock time of the last push, not the time elapsed since,
  // so it stands still between pushes.
  const float first = shake().timeSinceLastShake;
  EXPECT_GT(first, 0.5f);
  // Shaking on: nothing new until the interval (0.5 s) has passed since that push.
  Run("wait 0.45");
  EXPECT_EQ(shake().timeSinceLastShake, first);
  Run("wait 0.1");
  EXPECT_GE(shake().timeSinceLastShake, first + 0.5f);
  // The reading is still strong, so the next push comes on the first frame after the interval;
  // 0.02 s leaves room for one frame.
  EXPECT_LT(shake().timeSinceLastShake, first + 0.5f + 0.02f);
}

TEST_F(MotionShowcase, AfterTheFirstShakeAHeldFingerPushesEveryFrameAndDelaysShakes) {
  engine_->services().physics().SetGravity({0, 0});
  Run("wait 0.6\naccel 3 0 -1\nwait 0.02\naccel 0 0 -1\nwait 0.5");
  const float vx = DieVelocity(1).x, vy = DieVelocity(1).y;
  // A strong reading while the finger is down does not count: the touch push
  // moves the time of the last push on every frame.
  Run("accel -3 0 -1\ntouch 1");
  for (int frame = 0; frame < 30; ++frame) {
    Run("wait 0.0167");
    EXPECT_EQ(shake().timeSinceLastShake, Now());
  }
  Run("touch 0");
  // Thirty touch pushes of (2.5, 1) g: right and up, never left as the reading points.
  EXPECT_GT(DieVelocity(1).x, vx);
  EXPECT_GT(DieVelocity(1).y, vy);
  const float released = shake().timeSinceLastShake;
  // The reading of -3 still stands after the release, so a shake follows, but not before the
  // interval has passed since the last touch push.
  Run("wait 0.45");
  EXPECT_EQ(shake().timeSinceLastShake, released);
  Run("wait 0.1");
  EXPECT_GT(shake().timeSinceLastShake, released);
}

TEST_F(MotionShowcase, NothingPushesWhileTheInputPanelIsUp) {
  GameObject* panel = engine_->CreateObject("Input Panel");
  shake().inputPanel = panel;
  Run("wait 0.6\naccel 3 0 -1\ntouch 1\nwait 1");
  EXPECT_FALSE(shake().shakeDone);
  Run("expect-inactive \"Shake Box/Die 1\"\nexpect-active \"Shake Box/Lid\"");
  panel->SetActive(false);
  Run("wait 0.05");
  EXPECT_TRUE(shake().shakeDone);
}

TEST_F(MotionShowcase, TiltingSlidesTheBallToALimitAndNoFurther) {
  // This comes to 0.02 units, so the 25 physics steps in half a second carry the ball to x = 0.5.
  const float step = 0.5f * 0.04f;  // x acceleration × speed, per physics step
  Run("accel 0 0.3 -1\nwait 1");
  EXPECT_EQ(At("Tilt Ball").x, 0) << "a flat phone (x = 0) leaves the ball alone";
  Run("accel 0.5 0 -1\nwait 0.5");
  EXPECT_NEAR(At("Tilt Ball").x, 25 * step, 1e-4);
  Run("wait 10");
  EXPECT_GE(At("Tilt Ball").x, 3);
  // Ten seconds would be worth 10 units without a limit. The ball may end past 3 by less than one
  // step, since the limit stops further steps and does not pull the ball back.
  EXPECT_LT(At("Tilt Ball").x, 3 + step);
  // Standing at the limit must not lock the ball: five steps back take it below 3 again.
  Run("accel -0.5 0 -1\nwait 0.1");
  EXPECT_LT(At("Tilt Ball").x, 3);
  Run("wait 20");
  EXPECT_LE(At("Tilt Ball").x, -3);
  EXPECT_GT(At("Tilt Ball").x, -3 - step);
}

TEST_F(MotionShowcase, QuarterTurnsRevealTheTickAtTheRightAnglesAndItStays) {
  // Start: 0, 270, 0, 90; wanted: 90, 180, 270, 0; each tap turns 90 clockwise.
  Run("tap \"Canvas/Tiles/Tile 0/Button\"\ntap \"Canvas/Tiles/Tile 0/Button\"");
  EXPECT_EQ(Obj("Canvas/Tiles/Tile 0").rotation(), 180.0f);
  Run("tap \"Canvas/Tiles/Tile 0/Button\"\ntap \"Canvas/Tiles/Tile 1/Button\"");
  Run("tap \"Canvas/Tiles/Tile 2/Button\"\nexpect-inactive Canvas/Tiles/Reveal");
  Run("tap \"Canvas/Tiles/Tile 3/Button\"\nexpect-active Canvas/Tiles/Reveal");
  const float wanted[] = {90, 180, 270, 0};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(Obj("Canvas/Tiles/Tile " + std::to_string(k)).rotation(), wanted[k]);
  // This turns tile 3 away from its wanted 0 to 270, and the tick must still stay.
  Run("tap \"Canvas/Tiles/Tile 3/Button\"\nexpect-active Canvas/Tiles/Reveal");
}

TEST_F(MotionShowcase, ATileTurnedFourTimesIsBackAtItsFirstAngleExactly) {
  for (int k = 0; k < 4; ++k) {
    const std::string tile = "Canvas/Tiles/Tile " + std::to_string(k);
    // None of the four tiles starts at its wanted angle, so a full round of one tile alone cannot
    // reveal the tick.
    const float start = Obj(tile).rotation();
    for (int turn = 0; turn < 4; ++turn) Run("tap \"" + tile + "/Button\"");
    EXPECT_EQ(Obj(tile).rotation(), start) << tile;
  }
  Run("expect-inactive Canvas/Tiles/Reveal");
}

TEST_F(MotionShowcase, TheTelescopeSwingsBackAndForthMarkingTheTargetItPointsAt) {
  // Each tap turns by 25. The swing reaches 150, beyond 130, before it turns back, and 25, below
  // 40, before it rises again. The marked value is an index into targets, which runs from 125 down
  // to 50.
  const struct {
    float angle;
    int marked;  // -1: none
  } path[] = {{50, 3},  {75, 2}, {100, 1}, {125, 0}, {150, -1}, {125, 0},
              {100, 1}, {75, 2}, {50, 3},  {25, -1}, {50, 3}};
  const char* targets[] = {"Target 125", "Target 100", "Target 75", "Target 50"};
  for (const auto& step : path) {
    SCOPED_TRACE(step.angle);
    Run("tap \"Canvas/Telescope Group/Telescope\"");
    EXPECT_EQ(Obj("Canvas/Telescope Group/Telescope").rotation(), step.angle);
    for (int k = 0; k < 4; ++k) {
      GameObject& target = Obj(std::string("Canvas/Telescope Group/") + targets[k]);
      const float scale = k == step.marked ? 3.0f : 1.0f;
      EXPECT_EQ(target.localScale(), (Vec3{scale, scale, scale})) << targets[k];
      EXPECT_EQ(target.child(0)->activeSelf(), k != step.marked) << targets[k];
    }
  }
}

TEST_F(MotionShowcase, TheTurnBackAndTheAimTestsHaveStrictBounds) {
  const struct {
    float start;
    int a;
    float after;
    int direction;
    const char* marked;  // nullptr: no target marked
  } cases[] = {
      {150, 1, 125, -1, "Target 125"},                           // past 130: back at once
      {130, 1, 155, 1, nullptr},                                 // 130 itself is not past it
      {40, -1, 15, -1, nullptr},                                 // nor is 40 below 40
      {39, -1, 64, 1, nullptr},                                  // 64 is far from 50 and 75
      {77, 1, 102, 1, nullptr},                                  // 100 + 2: just outside the aim
      {76, 1, 101, 1, "Target 100"},   {23, 1, 48, 1, nullptr},  // 50 - 2
  };
  RotateTelescope& swing = *Obj("Canvas/Telescope Group").GetComponent<RotateTelescope>();
  GameObject& scope = Obj("Canvas/Telescope Group/Telescope");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    // Angle and direction are set by hand because taps alone move in steps of 25 and would not
    // reach values such as 39 or 77.
    scope.SetLocalRotation(c.start);
    swing.a = c.a;
    Run("tap \"Canvas/Telescope Group/Telescope\"");
    EXPECT_EQ(scope.rotation(), c.after);
    EXPECT_EQ(swing.a, c.direction);
    for (const char* t : {"Target 125", "Target 100", "Target 75", "Target 50"}) {
      const bool marked = c.marked && std::string(c.marked) == t;
      EXPECT_EQ(Obj(std::string("Canvas/Telescope Group/") + t).localScale().x, marked ? 3 : 1)
          << t;
    }
  }
}

TEST_F(MotionShowcase, TheRopeFollowsTheFingerBetweenItsLimitsAndMovesThePlankTheOtherWay) {
  const float k = 192;  // canvas units per world unit
  // Down by 150 canvas units.
  Run("drag Rope 0 -150 0.5");
  EXPECT_NEAR(At("Rope").y, (384 - 150) / k, 1e-4);
  // The rope starts at y = 2, which is 384 canvas units: 234 / 192 = 1.21875 for the rope and
  // 2.78125 for the plank, 4 in sum.
  EXPECT_NEAR(At("Plank").y, 2 + 150 / k, 1e-4);
  EXPECT_EQ(At("Rope").x, -2.0f);
  // On down past y = 1: the rope stops at the last place above it.
  Run("drag Rope 0 -200 0.5");
  EXPECT_GT(At("Rope").y, 1);
  // The drag is spread over frames and a move past the limit is dropped, so the rope stays where
  // the last accepted move left it, less than 20 canvas units above.
  EXPECT_LT(At("Rope").y, 1 + 20 / k);
  EXPECT_NEAR(At("Rope").y + At("Plank").y, 4, 1e-4);
}

TEST_F(MotionShowcase, ARopeDragLandingExactlyOnALimitIsIgnored) {
  // One move straight to y = 1 (canvas 192) or y = 3 (canvas 576).
  Run("drag Rope 0 -192 0.0167");
  // Within one frame the drag makes a single move, 384 - 192 = 192, exactly y = 1. The limits
  // themselves are excluded, so nothing moves.
  EXPECT_EQ(At("Rope").y, 2);
  EXPECT_EQ(At("Plank").y, 2);
  Run("drag Rope 0 192 0.0167");
  EXPECT_EQ(At("Rope").y, 2);
  Run("drag Rope 0 400 0.5");
  EXPECT_LT(At("Rope").y, 3);
  // 384 + 400 = 784 canvas units would be past y = 3; moves of about 13 units, or 0.07, leave the
  // rope within 0.1 of it.
  EXPECT_GT(At("Rope").y, 2.9f);
  EXPECT_NEAR(At("Rope").y + At("Plank").y, 4, 1e-4);
}

TEST_F(MotionShowcase, DraggingSidewaysTurnsTheWheelBySpeedTimesTheMovement) {
  Run("drag Wheel 200 0 0.5");
  EXPECT_NEAR(Obj("Wheel").rotation(), 200 * 0.3f, 1e-3);
  Run("drag Wheel 0 150 0.5");
  EXPECT_NEAR(Obj("Wheel").rotation(), 200 * 0.3f, 1e-3);
  Run("drag Wheel -300 40 0.5");
  // 60 - 90 gives -30, which the rotation reports as 330; the 40 units upwards add nothing.
  EXPECT_NEAR(Obj("Wheel").rotation(), 360 - 100 * 0.3f, 1e-3);
  EXPECT_EQ(At("Wheel").x, 1.4f);
}

TEST_F(MotionShowcase, ATappedTileChangesPlacesWithTheBlank) {
  const Vec3 one = At("Canvas/Swap/1"), two = At("Canvas/Swap/2"), blank = At("Canvas/Swap/Blank");
  Run("tap Canvas/Swap/1");
  EXPECT_EQ(At("Canvas/Swap/1"), blank);
  EXPECT_EQ(At("Canvas/Swap/Blank"), one);
  // No test of distance: the far tile jumps into the gap too.
  Run("tap Canvas/Swap/2");
  EXPECT_EQ(At("Canvas/Swap/2"), one);
  EXPECT_EQ(At("Canvas/Swap/Blank"), two);
}

TEST_F(MotionShowcase, AReloadedSceneTakesItsBodiesOutOfTheWorldWithIt) {
  // The reading goes back to flat so that the reloaded scene is not shaken open as well.
  Run("wait 0.6\naccel 3 0 -1\nwait 0.1\naccel 0 0 -1");
  // Counted with the crate open, when the three dice are in the world; bodies left over from the
  // old scene would keep the later count from falling by three.
  const int bodies = engine_->services().physics().bodyCount();
  engine_->LoadScene("Motion Showcase");
  Run("wait 0.5");
  // The fresh copy has its crate shut: the dice and the walls are not in the world.
  EXPECT_EQ(engine_->services().physics().bodyCount(), bodies - 3);
  Run("expect-inactive \"Shake Box/Die 1\"\ndrag Wheel 100 0 0.5");
  EXPECT_NEAR(Obj("Wheel").rotation(), 30, 1e-3);
}

}  // namespace
}  // namespace zv
