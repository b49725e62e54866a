/*
 * Plays winter cabin doors on their panels, driving them by taps, by slider values set in code and
 * by scripted drags and accelerometer readings. Each test opens one door and walks it from wrong
 * or partial settings to the solved state, apart from the mitten and curtain tests, which only
 * check how the controls respond. State carries over within a test, so the tap counts in later
 * steps depend on where the earlier ones left each control. The virtual clock moves on through
 * explicit waits, which the tins and the curtain need before their next checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/doors/170/level_170.hpp"
#include "assets/doors/171/level_171.hpp"
#include "assets/doors/173/level_173.hpp"
#include "assets/doors/174/level_174.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/door_panel.hpp"

// The winter cabin's mittens, stove draughts, cocoa tins, curtain, weather
// board and lanterns on their real panels, played on the virtual clock.
namespace zv {
namespace {

class WinterDoors : public test::DoorPanel {
 protected:
  void TapAll(const std::string& group, const std::vector<int>& controls) {
    for (int n : controls) Tap(group + std::to_string(n));
  }
  // Sets the value directly instead of dragging, which lets a test stop a slide at an exact
  // fraction such as 1.99.
  void SetSlide(int i, float v) { Get<Slider>("Slides/" + std::to_string(i)).SetValue(v); }
};

TEST_F(WinterDoors, AMittenTurnsInsideOutAndBackWithoutTouchingTheOthers) {
  OpenDoor(169);
  Tap("Mittens/3");
  EXPECT_TRUE(Shown("Mittens/3/Inside"));
  EXPECT_FALSE(Shown("Mittens/2/Inside"));
  Tap("Mittens/3");
  EXPECT_FALSE(Shown("Mittens/3/Inside"));
  // A third tap shows that the mitten keeps toggling and is not used up after one round trip.
  Tap("Mittens/3");
  EXPECT_TRUE(Shown("Mittens/3/Inside"));
}

TEST_F(WinterDoors, TheDraughtsReadWholeNotchesAndTheSweepsSettingLocksThem) {
  OpenDoor(170);
  // A slide that stops between notches counts as the notch below it.
  for (int i : {0, 4}) Get<Slider>("Slides/" + std::to_string(i)).wholeNumbers = false;
  // 2.6 reads as notch 2, and slide 0 stays there to the end. The setting that lights the fire is
  // reached with slide 0 on 2, slide 2 on 0 and slide 4 on 2, the others left where they started.
  SetSlide(0, 2.6f);
  EXPECT_EQ(Get<Level170>().currentOrder[0], 2);
  SetSlide(2, 0);
  EXPECT_FALSE(Shown("Stove/Fire"));
  // Rounding to the nearest notch would turn 1.99 into 2 and light the fire too early; rounding
  // down gives 1.
  SetSlide(4, 1.99f);
  EXPECT_FALSE(Shown("Stove/Fire")) << "1.99 is still the half notch";
  SetSlide(4, 2);
  EXPECT_TRUE(Shown("Stove/Fire"));
  for (int i = 0; i < Level170::kSliders; ++i)
    EXPECT_FALSE(Get<Slider>("Slides/" + std::to_string(i)).enabled()) << "slide " << i;
  // A locked slide no longer takes a drag.
  EXPECT_NE(Try("drag Canvas/Panels/Level170/Slides/1/Track/Handle -170 0 0.3"), 0);
  // Slide 1 was never set in this test, so 1 is the value it opened with.
  EXPECT_FLOAT_EQ(Get<Slider>("Slides/1").value, 1.0f);
}

TEST_F(WinterDoors, AWrongTinCrossesTheShelfForAMomentAndTheRecipeStartsOver) {
  OpenDoor(171);
  TapAll("Shelf/Tins/", {0, 1});
  EXPECT_TRUE(Shown("Shelf/Tins/1/Mark"));
  Tap("Shelf/Tins/6");  // a tin the recipe leaves out
  for (int i = 0; i < Level171::kShelf; ++i)
    EXPECT_TRUE(Shown("Shelf/Tins/" + std::to_string(i) + "/Cross")) << "tin " << i;
  // No tin takes a tap while the crosses are up, so the wait has to come before the next try.
  EXPECT_FALSE(Tappable("Shelf/Tins/0"));
  Wait(0.4);
  for (int i = 0; i < Level171::kShelf; ++i) {
    const std::string tin = "Shelf/Tins/" + std::to_string(i);
    EXPECT_FALSE(Shown(tin + "/Cross")) << tin;
    EXPECT_FALSE(Shown(tin + "/Mark")) << tin;
    EXPECT_TRUE(Tappable(tin)) << tin;
  }
  // Out of turn after a restart is wrong as well: the tin expected is 0 again.
  Tap("Shelf/Tins/2");
  // Tin 2 would have been right if the earlier 0 and 1 still counted, so a counter of 0 shows that
  // the recipe really started over.
  EXPECT_EQ(Get<Level171>().buttonCounter, 0);
  Wait(0.4);
  TapAll("Shelf/Tins/", {0, 1, 2});
  EXPECT_TRUE(Shown("Window/Frost"));
  Tap("Shelf/Tins/3");
  EXPECT_FALSE(Shown("Window/Frost"));
  EXPECT_TRUE(Shown("Window/Clear"));
  // The four recipe tins stop taking taps, while the four that the recipe leaves out are hidden.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Tappable("Shelf/Tins/" + std::to_string(i)));
  for (int i = 4; i < 8; ++i) EXPECT_FALSE(Shown("Shelf/Tins/" + std::to_string(i)));
}

TEST_F(WinterDoors, TiltingOneWayShowsOneHalfOfThePaneAndTheOtherWayTheOther) {
  OpenDoor(172);
  // Returns the curtain's left and right edges, its centre minus and plus half its width. It is a
  // lambda because the curtain moves and the edges must be measured afresh after each tilt.
  const auto edges = [this] {
    GameObject& c = At("Pane/Curtain");
    const float half = c.rect().sizeDelta.x / 2;
    return std::pair{c.position().x - half, c.position().x + half};
  };
  // The figures are laid out on the window, the window on the pane.
  const auto digitX = [this](int k) {
    return At("Pane/Window").anchoredPosition().x +
           At("Pane/Window/Digit" + std::to_string(k)).anchoredPosition().x;
  };
  // At rest the curtain hides all four figures.
  EXPECT_LT(edges().first, digitX(0) - 45);
  EXPECT_GT(edges().second, digitX(3) + 45);
  // The tilt (0.8, 0, -0.6) has length 1, like gravity at rest, and the panel is levelled before
  // measuring. The left edge must end between Digit1 and Digit2, uncovering the first two figures;
  // the messages count figures from one, so their figure 3 is Digit2.
  Run("accel 0.8 0 -0.6\nwait 3\naccel 0 0 -1\nwait 0.5");
  EXPECT_GT(edges().first, digitX(1) + 45);
  EXPECT_LT(edges().first, digitX(2) - 20) << "figure 3 stays under the curtain";
  // The curtain now starts from the far side and has further to travel, so this tilt lasts 4
  // seconds instead of 3. The right edge must end between Digit1 and Digit2.
  Run("accel -0.8 0 -0.6\nwait 4\naccel 0 0 -1\nwait 0.5");
  EXPECT_LT(edges().second, digitX(2) - 45);
  EXPECT_GT(edges().second, digitX(1) + 20) << "figure 2 stays under the curtain";
}

TEST_F(WinterDoors, ADayTileRunsThroughItsWeatherBackToBlankAndTheLogDropsThePlank) {
  OpenDoor(173);
  Tap("Board/Days/0", 4);
  EXPECT_TRUE(Shown("Board/Days/0/Storm"));
  Tap("Board/Days/0");
  for (const char* f : {"Sun", "Cloud", "Snow", "Storm"})
    EXPECT_FALSE(Shown(std::string("Board/Days/0/") + f)) << f;
  EXPECT_EQ(Get<Level173>().count[0], 0);
  // Day 0 is blank again after five taps, so it counts from zero here. The log wants 3, 4, 2, 3,
  // and day 3 stops at 2 first to show that three right days are not enough.
  Tap("Board/Days/0", 3);
  Tap("Board/Days/1", 4);
  Tap("Board/Days/2", 2);
  Tap("Board/Days/3", 2);
  EXPECT_EQ(Clip("Plate/Plank"), "");
  Tap("Board/Days/3");
  EXPECT_EQ(Clip("Plate/Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_FALSE(Tappable("Board/Days/0"));
}

TEST_F(WinterDoors, ALanternAnswersOnlyFromTheLadderUnderItAndRelightingUndoesIt) {
  OpenDoor(174);
  Tap("Ladder/0");
  // Each ladder place is an object of its own, and tapping the one that is shown moves the ladder
  // to the next place.
  EXPECT_EQ(Get<Level174>().ladderPos, 1);
  EXPECT_TRUE(Shown("Ladder/1"));
  EXPECT_FALSE(Shown("Ladder/0"));
  Tap("Lanterns/2");  // out of reach
  EXPECT_TRUE(Shown("Lanterns/2/Flame"));
  Tap("Lanterns/1");
  EXPECT_FALSE(Shown("Lanterns/1/Flame"));
  Tap("Lanterns/1");  // lit again: it no longer counts
  EXPECT_TRUE(Shown("Lanterns/1/Flame"));
  // The counter follows the lanterns that are out: putting lantern 1 out and relighting it brings
  // the count back to 0.
  EXPECT_EQ(Get<Level174>().counter, 0);
  Tap("Lanterns/1");
  TapAll("Ladder/", {1, 2, 3});
  EXPECT_EQ(Get<Level174>().ladderPos, 4);
  Tap("Ladder/4");  // from the last place back to the first
  EXPECT_EQ(Get<Level174>().ladderPos, 0);
  EXPECT_TRUE(Shown("Ladder/0"));
  Tap("Lanterns/0");
  // Two ladder taps carry it from place 0 past place 1 to place 2; lantern 1 is already out and
  // must be left alone.
  TapAll("Ladder/", {0, 1});
  Tap("Lanterns/2");
  Tap("Ladder/2");
  Tap("Lanterns/3");
  EXPECT_FALSE(Shown("Night"));
  Tap("Ladder/3");
  // This is the fifth lantern out, after 1, 0, 2 and 3, so night falls although they were not put
  // out in number order.
  Tap("Lanterns/4");
  EXPECT_TRUE(Shown("Night"));
  EXPECT_TRUE(Shown("Lintel"));
  EXPECT_FALSE(Shown("Warm"));
}

}  // namespace
}  // namespace zv
