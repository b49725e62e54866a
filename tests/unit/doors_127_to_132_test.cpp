/*
 * Plays door panels 127, 128, 129, 131 and 132, one test each, and checks the right solution as
 * well as what a wrong tap, a surplus tap or a closed panel leaves behind. The fixture adds only
 * colour readers for the birds; opening, tapping, waiting and lookups come from DoorPanel. Level
 * counters are read beside the visible state, since they show how far a row has got.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/128/level_128.hpp"
#include "assets/doors/129/level_129.hpp"
#include "assets/doors/131/level_131.hpp"
#include "assets/doors/132/level_132.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/door_panel.hpp"

// The train carriage's hats, suitcases, birds, ticket machine and chime on
// their real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class TrainDoors : public test::DoorPanel {
 protected:
  Color Overlay(int bird) const { return Get<Image>("Flock/" + std::to_string(bird)).color; }
  // The alpha of c is ignored: a mark takes its red, green and blue but is half transparent, while
  // a cleared overlay has alpha 0. Comparing with == works for the alpha because 0.5 has an exact
  // float form.
  bool Marked(int bird, Color c) const {
    const Color o = Overlay(bird);
    return o.r == c.r && o.g == c.g && o.b == c.b && o.a == 0.5f;
  }
};

const std::vector<std::string> kHats{"TopHat", "Cap", "Boater", "Bowler"};

TEST_F(TrainDoors, AFlyingHatLocksAllFourForASecondAndLandsEvenWhenThePanelGoes) {
  OpenDoor(127);
  Tap("Hats/Cap");
  EXPECT_TRUE(Get<Animator>("Hats/Cap").GetBool("fly"));
  for (const std::string& hat : kHats) EXPECT_FALSE(Tappable("Hats/" + hat)) << hat;
  // Try takes a raw step, hence the door_ prefix, and gives a nonzero result when the tap is
  // refused.
  EXPECT_NE(Try("tap " + door_ + "Hats/Bowler"), 0);  // one hat in the air at a time
  Wait(0.5);
  EXPECT_TRUE(Visible("Hats/Cap/Tag/Digit"));
  // This makes 0.5 + 0.6 = 1.1 seconds, just past the second for which the hats are locked.
  Wait(0.6);
  EXPECT_FALSE(Get<Animator>("Hats/Cap").GetBool("fly"));
  for (const std::string& hat : kHats) EXPECT_TRUE(Tappable("Hats/" + hat)) << hat;
  Wait(0.4);
  EXPECT_FALSE(Shown("Hats/Cap/Tag"));

  // Put away mid-flight, the panel lands the hat at once instead of staying locked.
  Tap("Hats/TopHat");
  // The empty path is the panel itself. No Wait follows the tap, so the flight has not ended by
  // itself.
  At("").SetActive(false);
  for (const std::string& hat : kHats) EXPECT_TRUE(Tappable("Hats/" + hat)) << hat;
  EXPECT_FALSE(Get<Animator>("Hats/TopHat").GetBool("fly"));
}

TEST_F(TrainDoors, EightCasesInRouteOrderFreeTheTimetableAndAWrongOneShutsOnlyOpenLids) {
  OpenDoor(128);
  EXPECT_NE(Try("tap " + door_ + "Cases/Case8/Paper"), 0);  // held under the strap
  Tap("Cases/Case1/1");
  Tap("Cases/Case2/2");
  Tap("Cases/Case5/5");
  EXPECT_EQ(Clip("Cases/Case1"), "LidClose");
  EXPECT_EQ(Clip("Cases/Case2"), "LidClose");
  EXPECT_EQ(Clip("Cases/Case3"), "Idle");  // never opened: left at rest
  // buttonCounter is the number of the case due next: 1 after a reset, 9 once all eight are open.
  EXPECT_EQ(Get<Level128>().buttonCounter, 1);
  for (int n = 1; n <= 8; ++n) Tap("Cases/Case" + std::to_string(n) + "/" + std::to_string(n));
  EXPECT_EQ(Get<Level128>().buttonCounter, 9);
  for (int n = 1; n <= 8; ++n)
    EXPECT_FALSE(Shown("Cases/Case" + std::to_string(n) + "/" + std::to_string(n))) << n;
  EXPECT_TRUE(Shown("Cases/Case1/Tag"));
  Tap("Cases/Case8/Paper");
  EXPECT_FALSE(Shown("Cases/Case8/Paper"));
  EXPECT_EQ(Clip("Sheet"), "CodeOpen");
  Wait(0.5);
  EXPECT_TRUE(Visible("Sheet/Page/Code"));
}

TEST_F(TrainDoors, AWrongBirdClearsTheGreenMarksAndStaysRedUntilTheNextRightOne) {
  OpenDoor(129);
  Tap("Flock/23");
  Tap("Flock/21");
  EXPECT_TRUE(Marked(23, Color::Green()));
  EXPECT_TRUE(Marked(21, Color::Green()));
  Tap("Flock/60");
  EXPECT_TRUE(Marked(60, Color::Red()));
  EXPECT_EQ(Overlay(23).a, 0.0f);
  EXPECT_EQ(Overlay(21).a, 0.0f);
  EXPECT_EQ(Get<Level129>().count, 0);
  // 23 is right again because the count went back to 0; the full row is 23, 21, 52, 14.
  Tap("Flock/23");
  EXPECT_EQ(Overlay(60).a, 0.0f);
  EXPECT_TRUE(Marked(23, Color::Green()));
  EXPECT_EQ(Get<Text>("Counter/Left").color.a, 0.0f);
  for (int bird : {21, 52, 14}) Tap("Flock/" + std::to_string(bird));
  EXPECT_EQ(Get<Text>("Counter/Left").color.g, 1.0f);
  EXPECT_EQ(Get<Text>("Counter/Right").color.a, 1.0f);
}

TEST_F(TrainDoors, TicketCountersRunFromNoughtToEightAndLockOnTheHoles) {
  OpenDoor(131);
  // The counter has nine figures, 0 to 8, so nine taps bring it back to 0 and the taps below equal
  // the answer 5, 4, 5, 4.
  Tap("Counters/0", 9);
  EXPECT_EQ(Label("Counters/0/Number"), "0");  // 8 rounds to 0
  Tap("Counters/0", 5);
  Tap("Counters/1", 4);
  Tap("Counters/2", 5);
  EXPECT_FALSE(Shown("Drawer/Code"));
  Tap("Counters/3", 4);
  EXPECT_EQ(Label("Counters/3/Number"), "4");
  EXPECT_TRUE(Shown("Drawer/Code"));
  EXPECT_TRUE(Shown("Drawer/Slip"));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Tappable("Counters/" + std::to_string(i))) << i;
}

TEST_F(TrainDoors, ChimeStagesRestartOnAWrongBarAndEachWritesItsOwnDigit) {
  OpenDoor(132);
  // Stage 1 is 3, 2, 1, 3, ...: after 3, 2 a wrong 3 is not the start of a new try.
  Tap("Chime/3");
  Tap("Chime/2");
  Tap("Chime/3");
  EXPECT_EQ(Get<Level132>().counter, 0);
  // Had the wrong 3 counted as a first bar, this 2 would fit and leave the counter at 2.
  Tap("Chime/2");
  EXPECT_EQ(Get<Level132>().counter, 0);
  for (int bar : Level132::order1) Tap("Chime/" + std::to_string(bar));
  EXPECT_EQ(Get<Level132>().numberCounter, 1);
  EXPECT_TRUE(Shown("Card/Plate1/Digit"));
  EXPECT_FALSE(Shown("Card/Plate2/Digit"));
  // Pointers avoid copying the orders; the braced list compiles only while all three have the same
  // type.
  for (const auto* order : {&Level132::order2, &Level132::order3, &Level132::order4})
    for (int bar : *order) Tap("Chime/" + std::to_string(bar));
  EXPECT_EQ(Get<Level132>().numberCounter, 4);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Shown("Card/Plate" + std::to_string(k) + "/Digit")) << k;
  Tap("Chime/0");  // a finished card takes no more taps into account
  EXPECT_EQ(Get<Level132>().counter, 0);
}

}  // namespace
}  // namespace zv
