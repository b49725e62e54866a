/*
 * Drives door panels 109 to 113, one per test, by tapping objects by path and reading back what is
 * shown, which clip is set and the level's own counters. Each test opens its door first and the
 * state then carries on from tap to tap, so the expected numbers hold only for the taps in the
 * order written. Wrong or surplus taps come before the solution, which shows that the panel can
 * still be finished after them.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/doors/109/level_109.hpp"
#include "assets/doors/110/level_110.hpp"
#include "assets/doors/111/level_111.hpp"
#include "assets/doors/112/level_112.hpp"
#include "assets/doors/113/level_113.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/door_panel.hpp"

// The ship's cabin: compasses, camera, cleats, radio keys and speed board on
// their real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class CabinDoors : public test::DoorPanel {};

TEST_F(CabinDoors, ANeedleComesRoundInFourTapsAndOnlyTheRightHeadingsDropTheChart) {
  OpenDoor(109);
  EXPECT_FALSE(Shown("Screen/Picture"));
  Tap("Remote");
  EXPECT_TRUE(Shown("Screen/Picture"));
  // Four quarter turns make a full circle, so the tap count and the angle must both be back at 0,
  // not at 4 and 360.
  Tap("1", 4);
  EXPECT_EQ(Get<Level109>().taps[1], 0);
  EXPECT_FLOAT_EQ(At("1/Needle").rotation(), 0.0f);
  Tap("0", 2);
  Tap("1", 3);
  EXPECT_EQ(Clip("Chart"), "");
  Tap("2");  // the star's needle already points north
  EXPECT_EQ(Clip("Chart"), "FrameFall");
  Wait(1.2);
  EXPECT_TRUE(Shown("Chart/Plate"));
  EXPECT_FALSE(Shown("Chart/Picture"));
}

TEST_F(CabinDoors, EachSnapHangsOneMorePrintAndSnapsPastTheLastKeepAllFour) {
  OpenDoor(110);
  for (int k = 1; k <= 6; ++k) {
    Tap("Camera");
    Wait(0.5);
    EXPECT_EQ(Get<Level110>().count, k);
    // With k = 2 only prints 1 and 2 hang; from k = 4 on, p <= k holds for all four, while count
    // still climbs to 6.
    for (int p = 1; p <= 4; ++p)
      EXPECT_EQ(Shown("Photos/Print" + std::to_string(p)), p <= k)
          << "snap " << k << ", print " << p;
  }
}

TEST_F(CabinDoors, AWrongCleatStartsTheLashingOverWithoutCountingAsItsFirstTurn) {
  OpenDoor(111);
  Tap("Cleats/0");
  EXPECT_TRUE(Shown("Cleats/0/Wrap"));  // the blink
  Wait(0.3);
  EXPECT_FALSE(Shown("Cleats/0/Wrap"));
  Tap("Cleats/1");
  Tap("Cleats/0");
  EXPECT_EQ(Get<Level111>().counter, 0);
  Tap("Cleats/1");  // not a fresh start: the row must begin on the left cleat
  EXPECT_EQ(Get<Level111>().counter, 0);
  // The first row is 0, 1, 2, 1, 0, so these four taps leave it one turn short.
  for (int c : {0, 1, 2, 1}) Tap("Cleats/" + std::to_string(c));
  EXPECT_NE(Clip("Locker/Plank0"), "PlankFall");
  Tap("Cleats/0");
  EXPECT_EQ(Clip("Locker/Plank0"), "PlankFall");
  EXPECT_EQ(Get<Level111>().numberCounter, 1);
  for (int c : {2, 1, 0, 1, 2, 0, 1, 2, 1, 0, 1, 1}) Tap("Cleats/" + std::to_string(c));
  EXPECT_FALSE(Shown("Locker/Tag"));
  Tap("Cleats/0");
  EXPECT_TRUE(Shown("Locker/Tag"));
  EXPECT_EQ(Clip("Locker/Plank3"), "PlankFall");
  // Once done, taps only blink.
  Wait(1);
  // The wait has let the earlier wraps blink out, so a wrap seen now comes from this tap.
  Tap("Cleats/1");
  EXPECT_EQ(Get<Level111>().numberCounter, 4);
  EXPECT_EQ(Get<Level111>().counter, 0);
  EXPECT_TRUE(Shown("Cleats/1/Wrap"));
}

TEST_F(CabinDoors, TheSignalBarCountsCallsAndAFullBarShowsTheCodeOnEveryTap) {
  OpenDoor(112);
  Tap("Keys/0");
  Tap("Keys/2");
  Tap("Keys/1");  // a wrong key does not undo a finished call
  Tap("Keys/3");
  EXPECT_FLOAT_EQ(Get<Slider>("Signal").value, 2.0f);
  EXPECT_FALSE(Shown("Code"));
  for (int c : {0, 1, 0, 1, 1}) Tap("Keys/" + std::to_string(c));
  EXPECT_FLOAT_EQ(Get<Slider>("Signal").value, 3.0f);
  EXPECT_EQ(Get<Level112>().counter, 0);  // the second 1 started the last call over
  // The last call is 0, 1, 2 and has to be keyed whole again to take the bar from 3 to 4.
  for (int c : {0, 1, 2}) Tap("Keys/" + std::to_string(c));
  EXPECT_FLOAT_EQ(Get<Slider>("Signal").value, 4.0f);
  EXPECT_TRUE(Shown("Code"));
  // Hidden by hand, so that the code can only come back through the next tap.
  At("Code").SetActive(false);
  Tap("Keys/3");
  EXPECT_TRUE(Shown("Code"));
  EXPECT_FLOAT_EQ(Get<Slider>("Signal").value, 4.0f);
}

TEST_F(CabinDoors, CountersRunOneToNineNeverBackToZeroAndLockWhenRight) {
  OpenDoor(113);
  EXPECT_EQ(Label("Counters/0/Number"), "0");
  struct Case {
    int taps;
    const char* shows;
  };
  // The taps add up on one counter: 0 + 1 = 1, + 8 = 9, one more wraps to 1, + 4 = 5. That 5 stays
  // as the first figure of the answer 5, 2, 4, 9.
  for (const Case& c : {Case{1, "1"}, Case{8, "9"}, Case{1, "1"}, Case{4, "5"}}) {
    Tap("Counters/0", c.taps);
    EXPECT_EQ(Label("Counters/0/Number"), c.shows);
  }
  Tap("Counters/1", 2);
  Tap("Counters/2", 4);
  EXPECT_FALSE(Shown("Readout/Code"));
  Tap("Counters/3", 9);
  EXPECT_TRUE(Shown("Readout/Code"));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Tappable("Counters/" + std::to_string(i)));
}

}  // namespace
}  // namespace zv
