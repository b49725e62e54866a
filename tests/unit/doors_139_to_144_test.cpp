#include <gtest/gtest.h>

#include <string>

#include "assets/doors/140/level_140.hpp"
#include "assets/doors/141/level_141.hpp"
#include "assets/doors/142/level_142.hpp"
#include "assets/doors/143/level_143.hpp"
#include "assets/doors/144/level_144.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/door_panel.hpp"

// The laboratory's still, molecule kit, syringes, sample rack and machine on
// their real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class LaboratoryDoors : public test::DoorPanel {};

TEST_F(LaboratoryDoors, ElbowsTurnClockwiseRoundAndOnlyTheWholeTubeLightsTheLamp) {
  OpenDoor(140);
  // Four quarter turns bring an elbow back to where it started.
  const float start = At("Still/2").localRotation();
  Tap("Still/2");
  EXPECT_FLOAT_EQ(At("Still/2").localRotation(), start == 0 ? 270.0f : start - 90.0f);
  Tap("Still/2", 3);
  EXPECT_FLOAT_EQ(At("Still/2").localRotation(), start);
  // Five of six elbows right is no tube yet.
  Tap("Still/0");
  Tap("Still/1", 2);
  Tap("Still/2");
  Tap("Still/3", 2);
  Tap("Still/4", 3);
  Tap("Still/5", 2);
  EXPECT_FALSE(Shown("Distillate"));
  Tap("Still/5");
  EXPECT_TRUE(Shown("Distillate"));
  const Color lamp = Get<Image>("Still/Lamp").color;
  EXPECT_EQ(lamp.r, 0.0f);
  EXPECT_EQ(lamp.g, 1.0f);
  EXPECT_EQ(lamp.b, 0.0f);
}

TEST_F(LaboratoryDoors, AnAtomRunsThroughItsFourBondsToNoneAndTheRightSetLocksTheKit) {
  OpenDoor(141);
  Tap("Kit/0", 4);
  EXPECT_TRUE(Shown("Kit/0/Bond4"));
  EXPECT_FALSE(Shown("Kit/0/Bond3"));
  Tap("Kit/0");  // past the fourth stick: no bond at all
  EXPECT_EQ(Get<Level141>().count[0], 0);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Shown("Kit/0/Bond" + std::to_string(k)));
  Tap("Kit/0", 3);
  Tap("Kit/1", 2);
  Tap("Kit/2", 4);
  EXPECT_FALSE(Shown("Plaque/Code"));
  Tap("Kit/3");
  EXPECT_TRUE(Shown("Plaque/Code"));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Tappable("Kit/" + std::to_string(i)));
}

TEST_F(LaboratoryDoors, SyringesStartPartFilledWrapAfterTheNinthMarkAndEmptyASecondAfterTheDose) {
  OpenDoor(142);
  // The start display agrees with the start steps 3, 4, 6, 7.
  EXPECT_TRUE(Shown("Syringes/0/Mark3"));
  EXPECT_TRUE(Shown("Syringes/3/Mark7"));
  Tap("Syringes/0");
  EXPECT_TRUE(Shown("Syringes/0/Mark4"));
  EXPECT_FALSE(Shown("Syringes/0/Mark3"));
  // From the ninth mark a tap empties the syringe; it then counts up from 1.
  Tap("Syringes/3", 2);
  EXPECT_TRUE(Shown("Syringes/3/Mark9"));
  Tap("Syringes/3");
  EXPECT_EQ(Get<Level142>().count[3], 0);
  EXPECT_FALSE(Shown("Syringes/3/Mark9"));
  Tap("Syringes/3", 8);  // back round to 8
  Tap("Syringes/0", 2);
  Tap("Syringes/1");
  Tap("Syringes/2", 2);
  EXPECT_FALSE(Tappable("Syringes/1"));
  EXPECT_TRUE(Shown("Syringes/2/Mark8"));
  EXPECT_FALSE(Shown("Flask/Code"));
  Wait(1.1);
  EXPECT_TRUE(Shown("Flask/Code"));
  for (const std::string mark : {"0/Mark6", "1/Mark5", "2/Mark8", "3/Mark8"})
    EXPECT_FALSE(Shown("Syringes/" + mark)) << mark;
}

TEST_F(LaboratoryDoors, TheRightCurveTakesTheRackAwayThenTheClaspAndTheSheetOpenInTurn) {
  OpenDoor(143);
  // A tube past its top mark is empty again and spoils the curve.
  Tap("Rack/0", 4);
  EXPECT_EQ(Get<Level143>().count[0], 0);
  Tap("Rack/0", 2);
  const int levels[] = {2, 1, 1, 1, 2, 3, 2, 3};
  for (int i = 1; i < 8; ++i) Tap("Rack/" + std::to_string(i), levels[i]);
  EXPECT_FALSE(Shown("Rack"));
  EXPECT_FALSE(Shown("CodeSheet/Sheet"));
  Tap("Box/Clasp");
  EXPECT_FALSE(Shown("Box/Clasp"));
  EXPECT_EQ(Clip("Box"), "LidOpen");
  Wait(0.6);
  Tap("Box/Paper");
  EXPECT_FALSE(Shown("Box/Paper"));
  EXPECT_EQ(Clip("CodeSheet"), "CodeOpen");
  Wait(0.5);
  EXPECT_TRUE(Shown("CodeSheet/Sheet"));
}

TEST_F(LaboratoryDoors, AWrongPumpRestartsOnlyItsFormulaAndTheFourthDropsTheLastBar) {
  OpenDoor(144);
  // Formula 1 is 0, 1, 1, 0: the wrong pump is not the first of a new try.
  Tap("Pumps/0");
  Tap("Pumps/1");
  Tap("Pumps/0");
  EXPECT_EQ(Get<Level144>().counter, 0);
  Tap("Pumps/1");
  EXPECT_EQ(Get<Level144>().counter, 0);
  for (const char* p : {"0", "1", "1", "0"}) Tap(std::string("Pumps/") + p);
  EXPECT_EQ(Clip("Bar0"), "PlankFall");
  EXPECT_EQ(Get<Level144>().numberCounter, 1);
  // A slip in formula 2 keeps the first bar down.
  Tap("Pumps/1");
  EXPECT_EQ(Get<Level144>().numberCounter, 1);
  for (const char* p : {"0", "0", "0", "1", "0", "0", "1", "0", "0", "1", "1", "0", "1", "0"})
    Tap(std::string("Pumps/") + p);
  EXPECT_EQ(Clip("Bar2"), "PlankFall");
  EXPECT_FALSE(Shown("Apparatus/Lever"));
  Tap("Pumps/1");
  EXPECT_EQ(Get<Level144>().numberCounter, 4);
  EXPECT_EQ(Clip("Bar3"), "PlankFall");
  EXPECT_TRUE(Shown("Apparatus/Lever"));
  Tap("Pumps/0", 3);  // done: taps change nothing more
  EXPECT_EQ(Get<Level144>().counter, 0);
  Tap("Apparatus/Lever");
  Wait(0.7);
  EXPECT_TRUE(Shown("Apparatus/Machine/Digits"));
}

}  // namespace
}  // namespace zv
