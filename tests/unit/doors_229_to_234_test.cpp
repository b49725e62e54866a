/*
 * Plays doors 229 to 234 through taps on named objects, then checks pictures, labels, heights and
 * colours, and for some doors the level's own counters. The puzzles share a pattern: a control
 * steps round a fixed cycle, and a code or lamp appears once the whole set is right. The tests
 * therefore count taps from each control's starting position, and check just before the last tap
 * as well as after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/doors/229/level_229.hpp"
#include "assets/doors/231/level_231.hpp"
#include "assets/doors/233/level_233.hpp"
#include "assets/doors/234/level_234.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/world_height.hpp"
#include "tests/support/door_panel.hpp"

// The vault's pin lock, ultraviolet boxes, keyholes, receipt spike, ledgers
// and coin-sorting wheels on their real panels, played through taps on the
// virtual clock.
namespace zv {
namespace {

class VaultDoors : public test::DoorPanel {
 protected:
  float Height(const std::string& path) const { return kit::WorldHeight(At(path)); }
  // The colour must be exactly opaque green, so a tag caught partway to it would not count.
  bool Green(const std::string& path) const {
    const Color c = Get<Image>(path).color;
    return c.r == 0 && c.g == 1 && c.b == 0 && c.a == 1;
  }
};

TEST_F(VaultDoors, APinStepsDownTwiceThenSpringsBackToItsTop) {
  OpenDoor(229);
  const float start = Height("Pins/2");  // one step below its top
  const float step = Level229::kStep;
  // A pin has three heights, and moveCount is its number of steps below the top. Pin 2 goes from 1
  // to 2, then to 0, then back to 1, which is the count checked at the end.
  const float expected[] = {start - step, start + step, start};  // down, up two, down
  for (float h : expected) {
    Tap("Pins/2");
    EXPECT_NEAR(Height("Pins/2"), h, 1e-4f);
  }
  EXPECT_EQ(Get<Level229>().moveCount[2], 1);
}

TEST_F(VaultDoors, ThePinsShowTheCodeOnlyAtTheKeysHeightsAndKeepMoving) {
  OpenDoor(229);
  // Pin 2 is left alone because it already stands at its right height. The other four need 2, 1, 1
  // and 2 taps.
  Tap("Pins/0", 2);
  Tap("Pins/1");
  Tap("Pins/3");
  EXPECT_FALSE(Shown("Plate/Code"));  // pin 4 still stands one step down
  Tap("Pins/4", 2);
  EXPECT_TRUE(Shown("Plate/Code"));
  Tap("Pins/4");  // the lock stays free; the plate keeps its figures
  EXPECT_EQ(Get<Level229>().moveCount[4], 1);
  EXPECT_TRUE(Tappable("Pins/4"));
  EXPECT_TRUE(Shown("Plate/Code"));
}

TEST_F(VaultDoors, TheUltravioletSwitchShowsTheInkAndTakesItAwayAgain) {
  OpenDoor(230);
  EXPECT_FALSE(Visible("Lamp/Uv/Star/Digit"));
  // The switch is two objects that take turns: tapping the one on show brings up the other, so
  // each tap must name the face now showing.
  Tap("Switch/Off");
  Wait(0.3);
  EXPECT_TRUE(Visible("Lamp/Uv/Crown/Digit"));
  EXPECT_TRUE(Shown("Switch/On"));
  Tap("Switch/On");
  Wait(0.3);
  EXPECT_FALSE(Visible("Lamp/Uv/Crown/Digit"));
  EXPECT_TRUE(Shown("Switch/Off"));
}

TEST_F(VaultDoors, AKeyholeTriesTheFiveKeysInTurnAndTheRightThreeShowTheCode) {
  OpenDoor(231);
  EXPECT_EQ(Picture("Keyholes/0"), "d231_keyhole");
  // Six taps for five keys: the sixth shows the round bow again, not the empty keyhole, so a hole
  // once tried keeps a key in it.
  const char* keys[] = {"d231_bow_round",  "d231_bow_square", "d231_bow_triangle",
                        "d231_bow_clover", "d231_bow_heart",  "d231_bow_round"};
  for (const char* key : keys) {
    Tap("Keyholes/0");
    EXPECT_EQ(Picture("Keyholes/0"), key);
  }
  Tap("Keyholes/0", 4);  // heart again
  Tap("Keyholes/1", 3);
  EXPECT_FALSE(Shown("TimeLock/Code"));
  Tap("Keyholes/2");
  EXPECT_TRUE(Shown("TimeLock/Code"));
  EXPECT_TRUE(Tappable("Keyholes/2"));
}

TEST_F(VaultDoors, TheReceiptsFanOutFromTheSpikeAndGoBack) {
  OpenDoor(232);
  Tap("Till/Box/Lid");
  Wait(0.6);
  // The spike is tapped only after the lid has had its 0.6 s, and the zoom is checked after the
  // same wait.
  Tap("Till/Box/Spike");
  Wait(0.6);
  EXPECT_TRUE(Visible("Till/Zoom/Receipt4/Number"));
  Tap("Close");
  Wait(0.6);
  EXPECT_FALSE(Visible("Till/Zoom"));
  EXPECT_FALSE(Shown("Close"));
}

TEST_F(VaultDoors, LedgerTagsRunOneToSixAndOnlyTheFourLampTagsLightAndLock) {
  OpenDoor(233);
  EXPECT_EQ(Label("Tags/1/Number"), "0");
  Tap("Tags/1");
  EXPECT_EQ(Label("Tags/1/Number"), "1");  // from 0 the first tap shows 1
  Tap("Tags/5");
  EXPECT_EQ(Label("Tags/5/Number"), "1");  // six rounds to one
  // Tag 5 stands at 1 after its wrap, so five more taps bring it to 6.
  Tap("Tags/5", 5);
  Tap("Tags/1", 4);
  Tap("Tags/2", 4);
  // Tag 0 is never tapped, so its starting number is already right. It still stays unlit here
  // because tag 3 is not set yet: the lamp tags light together, not one by one.
  EXPECT_FALSE(Green("Tags/0"));
  Tap("Tags/3", 3);
  // Children 0 to 3 of the tags' parent are the lamp tags 2, 0, 5 and 3.
  for (const char* lit : {"Tags/0", "Tags/2", "Tags/3", "Tags/5"}) {
    EXPECT_TRUE(Green(lit)) << lit;
    EXPECT_FALSE(Tappable(lit)) << lit;
  }
  for (const char* steel : {"Tags/1", "Tags/4"}) {
    EXPECT_FALSE(Green(steel)) << steel;
    EXPECT_TRUE(Tappable(steel)) << steel;
  }
}

TEST_F(VaultDoors, SixTurnsBringAWheelBackAndTheCrossingCoinsStayShared) {
  OpenDoor(234);
  Level234& wheels = Get<Level234>();
  // This is a copy of the starting order, while wheels is a reference to the live level. Without
  // the copy, the comparisons after the turns would check the list against itself, and place would
  // follow slots instead of coins.
  const std::vector<Ref<GameObject>> left = wheels.left;
  const auto place = [&](int k) { return left[static_cast<std::size_t>(k)]->position(); };
  std::vector<Vec3> places;
  for (int k = 0; k < Level234::kSlots; ++k) places.push_back(place(k));
  for (int turn = 1; turn <= Level234::kSlots; ++turn) {
    Tap("LeftCrank");
    // The wheels cross at two places, each listed in both: right 5 is left 3, and right 3 is left
    // 5. Turning the left wheel puts new coins there, so the right wheel's list must change on
    // every turn too.
    EXPECT_EQ(wheels.right[5].get(), wheels.left[3].get()) << turn;
    EXPECT_EQ(wheels.right[3].get(), wheels.left[5].get()) << turn;
  }
  for (int k = 0; k < Level234::kSlots; ++k) {
    EXPECT_EQ(wheels.left[static_cast<std::size_t>(k)].get(),
              left[static_cast<std::size_t>(k)].get())
        << k;
    // Positions are compared with a small tolerance because repeated turns can leave rounding
    // errors, while the coins themselves must be the very same objects.
    EXPECT_NEAR(place(k).x, places[static_cast<std::size_t>(k)].x, 1e-3f) << k;
    EXPECT_NEAR(place(k).y, places[static_cast<std::size_t>(k)].y, 1e-3f) << k;
  }
  EXPECT_FALSE(Shown("Counter/Code"));
}

TEST_F(VaultDoors, SortedCoinsShowTheCodeWhicheverCoinOfAKindStandsInAPlace) {
  OpenDoor(234);
  // These seven turns stop one short of the solution, and the eighth, on the left crank, sorts the
  // coins. The order matters because each turn changes which coins stand at the crossings.
  for (const char* crank : {"RightCrank", "LeftCrank", "LeftCrank", "LeftCrank", "RightCrank",
                            "RightCrank", "RightCrank"})
    Tap(crank);
  EXPECT_FALSE(Shown("Counter/Code"));
  Tap("LeftCrank");
  EXPECT_TRUE(Shown("Counter/Code"));
  // Six more turns of one wheel move its coins round and back to the same kinds.
  Tap("LeftCrank", 6);
  EXPECT_TRUE(Shown("Counter/Code"));
  EXPECT_TRUE(Tappable("RightCrank"));
}

}  // namespace
}  // namespace zv
