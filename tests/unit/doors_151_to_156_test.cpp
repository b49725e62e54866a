#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "tests/support/door_panel.hpp"

// The castle hall's king's letter, loose wall stones and secret torches on
// their real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class CastleDoors2 : public test::DoorPanel {};

TEST_F(CastleDoors2, EachLooseStoneComesOutAndGoesBackOnItsOwn) {
  OpenDoor(154);
  for (int k = 0; k < 8; ++k) {
    const std::string stone = "Stones/" + std::to_string(k);
    EXPECT_TRUE(Shown(stone + "/Stone")) << k;
    EXPECT_FALSE(Shown(stone + "/Hollow")) << k;
  }
  struct Case {
    std::vector<int> taps;
    std::vector<int> out;  // the stones pulled out afterwards
  };
  // Taps build on each other: the table plays in order on one panel.
  const std::vector<Case> cases = {
      {{1}, {1}},
      {{3, 6}, {1, 3, 6}},
      {{1}, {3, 6}},     // a second tap pushes the stone back
      {{6, 6}, {3, 6}},  // out and back: as it was
      {{0, 0, 0}, {0, 3, 6}},
  };
  for (const Case& c : cases) {
    for (int k : c.taps) Tap("Stones/" + std::to_string(k) + "/Pull");
    for (int k = 0; k < 8; ++k) {
      const bool out = std::find(c.out.begin(), c.out.end(), k) != c.out.end();
      const std::string stone = "Stones/" + std::to_string(k);
      EXPECT_EQ(Shown(stone + "/Hollow"), out) << "stone " << k;
      EXPECT_EQ(Shown(stone + "/Stone"), !out) << "stone " << k;
    }
  }
}

TEST_F(CastleDoors2, AStoneWithBothPicturesHiddenIsPushedBackByATap) {
  OpenDoor(154);
  kit::Hide(At("Stones/2/Stone"));
  Tap("Stones/2/Pull");
  EXPECT_TRUE(Shown("Stones/2/Stone"));
  EXPECT_FALSE(Shown("Stones/2/Hollow"));
}

TEST_F(CastleDoors2, TheLetterAndTheBannerOpenInEitherOrder) {
  OpenDoor(151);
  EXPECT_FALSE(Shown("Banner/Cloth"));
  EXPECT_FALSE(Shown("Letter/Opened"));
  Tap("Banner/Furled");
  Wait(0.8);
  EXPECT_TRUE(Visible("Banner/Cloth/Figure0"));
  EXPECT_FALSE(Shown("Banner/Furled"));
  EXPECT_FALSE(Shown("Letter/Opened"));
  Tap("Letter/Sealed");
  Wait(0.6);
  EXPECT_TRUE(Shown("Letter/Opened"));
  EXPECT_FALSE(Shown("Letter/Sealed"));
}

TEST_F(CastleDoors2, TheRightTorchAloneIsStuckAndTheSlabKeepsTheChestUntilBothAreTipped) {
  OpenDoor(156);
  Tap("Secret/Right/Stuck");
  Wait(1);
  EXPECT_FLOAT_EQ(At("Secret/Right/Torch").localRotation(), 0.0f);
  EXPECT_TRUE(Shown("Secret/Alcove/Slab"));
  EXPECT_FALSE(Shown("Secret/Right/Pull"));
  // The chest lies behind the slab: a tap on it lands on the stone.
  EXPECT_NE(Try("tap " + door_ + "Secret/Alcove/Chest"), 0);
  Tap("Secret/Left/Pull");
  Wait(0.5);
  EXPECT_TRUE(Shown("Secret/Alcove/Slab"));
  EXPECT_FALSE(Shown("Secret/Right/Stuck"));
  Tap("Secret/Right/Pull");
  Wait(2);
  EXPECT_FALSE(Shown("Secret/Alcove/Slab"));
  // The left torch stays tipped while the right one turns.
  EXPECT_NE(At("Secret/Left/Torch").localRotation(), 0.0f);
  EXPECT_NE(At("Secret/Right/Torch").localRotation(), 0.0f);
  EXPECT_FALSE(Shown("Secret/Alcove/Chest/Inside"));
  Tap("Secret/Alcove/Chest");
  Wait(0.6);
  EXPECT_TRUE(Visible("Secret/Alcove/Chest/Inside/Code"));
}

}  // namespace
}  // namespace zv
