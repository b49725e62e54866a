#include <gtest/gtest.h>

#include <string>

#include "assets/doors/181/level_181.hpp"
#include "assets/doors/183/level_183.hpp"
#include "assets/doors/184/level_184.hpp"
#include "tests/support/door_panel.hpp"

// The bathhouse's mosaic frieze, soap bubbles and basin mixers on their real
// panels, played through taps on the virtual clock.
namespace zv {
namespace {

class BathhouseDoors : public test::DoorPanel {};

TEST_F(BathhouseDoors, AGapStepsThroughTheFourMotifsAndBackToBareGrout) {
  OpenDoor(181);
  const std::string motifs[] = {"Fish", "Shell", "Wave", "Star"};
  for (int tap = 1; tap <= 5; ++tap) {
    Tap("Frieze/Gaps/3");
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Shown("Frieze/Gaps/3/" + motifs[k]), tap <= 4 && k == tap - 1)
          << "tap " << tap << ", motif " << motifs[k];
  }
  EXPECT_EQ(Get<Level181>().count[3], 0);
}

TEST_F(BathhouseDoors, TheWholeRunSetsTheTilesOnItsLastTapAndShowsTheMedallion) {
  OpenDoor(181);
  Tap("Frieze/Gaps/0", 2);
  Tap("Frieze/Gaps/1", 3);
  Tap("Frieze/Gaps/2", 4);
  EXPECT_FALSE(Shown("Medallion/Code"));
  EXPECT_TRUE(Tappable("Frieze/Gaps/3"));
  Tap("Frieze/Gaps/3");
  EXPECT_TRUE(Shown("Medallion/Code"));
  for (int b = 0; b < 4; ++b) EXPECT_FALSE(Tappable("Frieze/Gaps/" + std::to_string(b)));
}

// A wrong bubble and a decoy both bring every burst bubble back, and the order
// starts again from the first one rather than counting on.
TEST_F(BathhouseDoors, AWrongOrDecoyBubbleBringsTheBubblesBackAndRestartsTheOrder) {
  struct Case {
    const char* breakIn;
  };
  for (const Case c : {Case{"Bubbles/3"}, Case{"Bubbles/Sponge"}, Case{"Bubbles/Brush"}}) {
    SCOPED_TRACE(c.breakIn);
    OpenDoor(183);
    Tap("Bubbles/0");
    Tap("Bubbles/1");
    EXPECT_FALSE(Shown("Bubbles/1"));
    Tap(c.breakIn);
    EXPECT_TRUE(Shown("Bubbles/0"));
    EXPECT_TRUE(Shown("Bubbles/1"));
    EXPECT_EQ(Get<Level183>().buttonCounter, 0);
    Tap("Bubbles/2");  // the third of the order is now out of turn
    EXPECT_TRUE(Shown("Bubbles/2"));
    EXPECT_EQ(Get<Level183>().buttonCounter, 0);
  }
}

TEST_F(BathhouseDoors, TheLastBubbleClearsTheFrothAndDropsThePlank) {
  OpenDoor(183);
  for (int b = 0; b < 3; ++b) Tap("Bubbles/" + std::to_string(b));
  EXPECT_TRUE(Shown("Bubbles"));
  EXPECT_EQ(Clip("Plank"), "");
  Tap("Bubbles/3");
  EXPECT_FALSE(Shown("Bubbles"));
  EXPECT_EQ(Clip("Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Plate/Code"));
}

TEST_F(BathhouseDoors, TheMixersDropThePlankOnTheTapThatSetsTheLastOne) {
  OpenDoor(184);
  Tap("Basins/Dials/1", 5);  // once round, past the flame and back to off
  EXPECT_EQ(Get<Level184>().count[1], 0);
  EXPECT_FALSE(Shown("Basins/Dials/1/Lever4"));
  Tap("Basins/Dials/3");
  Tap("Basins/Dials/0", 3);
  Tap("Basins/Dials/2", 4);
  Tap("Basins/Dials/1");
  EXPECT_FALSE(Shown("Plate/Code"));
  Tap("Basins/Dials/1");
  EXPECT_EQ(Clip("Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Plate/Code"));
  for (int b = 0; b < 4; ++b) EXPECT_FALSE(Tappable("Basins/Dials/" + std::to_string(b)));
}

}  // namespace
}  // namespace zv
