#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/061/level_61.hpp"
#include "assets/doors/065/level_65.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "tests/support/door_panel.hpp"

// The attic's scripted doors on their real panels, played on the virtual clock.
namespace zv {
namespace {

class AtticDoors : public test::DoorPanel {};

TEST_F(AtticDoors, AFarPhotoSwapsWithTheSlotAndFiveInOrderLiftOffTheBoard) {
  OpenDoor(61);
  // The board starts 3 5 1 / slot 2 4: photo 5 is not next to the slot, yet it swaps.
  const Vec3 five = At("Board/Tiles/5").position();
  const Vec3 slot = At("Board/Tiles/6").position();
  Run("tap " + door_ + "Board/Tiles/5");
  EXPECT_EQ(At("Board/Tiles/5").position(), slot);
  EXPECT_EQ(At("Board/Tiles/6").position(), five);
  auto* script = At("Board").GetComponent<Level61>();
  EXPECT_EQ(script->pieces[3]->name(), "5");
  EXPECT_EQ(script->pieces[1]->name(), "6");

  // 1 2 3 4 in place, the slot in cell 4 and 5 beside it: nothing lifts off.
  for (const char* n : {"2", "5", "4", "5", "3", "1", "3"})
    Run("tap " + door_ + "Board/Tiles/" + n);
  ASSERT_EQ(script->pieces[4]->name(), "6");
  for (const char* n : {"1", "2", "3", "4", "5"})
    EXPECT_TRUE(Shown(std::string("Board/Tiles/") + n));

  Run("tap " + door_ + "Board/Tiles/5");
  for (const char* n : {"1", "2", "3", "4", "5"})
    EXPECT_FALSE(Shown(std::string("Board/Tiles/") + n));
  EXPECT_TRUE(Shown("Board/Tiles/6"));  // the empty slot is not one of the five
}

TEST_F(AtticDoors, TheCordBringsUpOneSlipPerPullAndGoesRoundTheFive) {
  OpenDoor(65);
  const std::string handle = door_ + "Shaft/CordWindow/Handle";
  auto* script = At("Shaft/CordWindow/Handle").GetComponent<Level65>();
  const float basketAtRest = At("Shaft/Basket").position().y;
  const float handleAtRest = At("Shaft/CordWindow/Handle").position().y;

  // Pushing up with no slip out moves nothing on; past world height 3 the
  // handle does not follow.
  Run("drag " + handle + " 0 20 0.2");
  EXPECT_EQ(script->counter, 0);
  const float pushed = At("Shaft/CordWindow/Handle").position().y;
  EXPECT_LT(pushed, 576);  // world height 3
  EXPECT_NEAR(At("Shaft/Basket").position().y - basketAtRest, handleAtRest - pushed, 1);

  Run("drag " + handle + " 0 -380 0.5");
  EXPECT_TRUE(Shown("Shaft/Basket/Slips/0"));
  // The basket rose by as much as the handle went down.
  const float pulled = pushed - At("Shaft/CordWindow/Handle").position().y;
  EXPECT_GT(pulled, 300);
  EXPECT_NEAR(At("Shaft/Basket").position().y - basketAtRest, handleAtRest - pushed + pulled, 1);
  // Past the bottom the handle stays at its lowest, above world height 1.
  EXPECT_GT(At("Shaft/CordWindow/Handle").position().y, 192);

  for (int round = 1; round <= 5; ++round) {
    Run("drag " + handle + " 0 380 0.5");
    Run("drag " + handle + " 0 -380 0.5");
    const int expected = round % 5;
    EXPECT_EQ(script->counter, expected);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Shown("Shaft/Basket/Slips/" + std::to_string(i)), i == expected) << round;
  }
}

struct Fling {
  Vec2 velocity;
  Vec2 after;  // what the limit leaves, give or take one step of gravity
};

TEST_F(AtticDoors, ALetterTooFastUpOrDownIsSlowedAndStopsMovingSideways) {
  OpenDoor(66);
  Run("accel 0 3 0\nwait 0.1\naccel 0 0 -1");
  auto* body = At("Attic/Letter2").GetComponent<Rigidbody2D>();
  const std::vector<Fling> cases = {
      {{3, -20}, {0, -4}},
      {{-2, 20}, {0, 4}},
      {{0, 8.5f}, {0, 4}},
  };
  for (const Fling& c : cases) {
    body->SetVelocity(c.velocity);
    Run("wait 0.02");
    EXPECT_EQ(body->velocity().x, c.after.x);
    EXPECT_NEAR(body->velocity().y, c.after.y, 0.4f);
  }
  // Slower than the limit, the letter keeps its sideways speed.
  body->SetVelocity({1, 2});
  Run("wait 0.02");
  EXPECT_GT(body->velocity().x, 0.5f);
}

TEST_F(AtticDoors, FlungLettersStayOnScreenAndSettleOnTheFloor) {
  OpenDoor(66);
  Run("accel 0 3 0\nwait 0.1\naccel 0 0 -1");
  for (int i = 1; i <= 4; ++i)
    At("Attic/Letter" + std::to_string(i)).GetComponent<Rigidbody2D>()->SetVelocity({0, 40});
  float highest = 0;
  for (int frame = 0; frame < 240; ++frame) {
    Run("wait 0.0167");
    for (int i = 1; i <= 4; ++i)
      highest = std::max(highest, At("Attic/Letter" + std::to_string(i)).position().y);
  }
  EXPECT_LT(highest, 700);  // under the coin bar
  for (int i = 1; i <= 4; ++i) {
    const std::string letter = "Attic/Letter" + std::to_string(i);
    EXPECT_NEAR(At(letter).position().y, -510, 15) << letter;
    EXPECT_NEAR(At(letter).GetComponent<Rigidbody2D>()->velocity().y, 0, 0.1f) << letter;
  }
}

}  // namespace
}  // namespace zv
