#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "assets/doors/029/level_29.hpp"
#include "assets/doors/030/level_30.hpp"
#include "assets/doors/032/level_32.hpp"
#include "assets/doors/034/level_34.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/door_panel.hpp"

// The scripted doors 25 to 36 on their real panels, played through taps on the
// virtual clock.
namespace zv {
namespace {

class Doors2 : public test::DoorPanel {
 protected:
  // How far the object is turned from upright, in degrees, either way round (0 to 180).
  float TiltOf(const std::string& path, float upright = 0) const {
    const float d = std::fmod(std::fabs(At(path).localRotation() - upright), 360.0f);
    return std::min(d, 360 - d);
  }
};

TEST_F(Doors2, ThePhoneZoomsInAndOutOnAlternateTapsStartingWithZoomIn) {
  OpenDoor(25);
  EXPECT_FALSE(Shown("Mobile/Phone/Screen"));
  const std::vector<std::string> clips = {"ZoomMobile", "ZoomMobileOut", "ZoomMobile"};
  for (const std::string& clip : clips) {
    Tap("Mobile/Phone");
    Wait(0.5);
    EXPECT_EQ(Clip("Mobile"), clip);
    EXPECT_EQ(Shown("Mobile/Phone/Screen"), clip == "ZoomMobile");
  }
}

TEST_F(Doors2, APetFrameStepsRoundTheWholeListAndLocksWhenTheRowMatches) {
  OpenDoor(28);
  // Frame A starts on animal_1: three taps wrap it through the last picture to the first.
  const std::vector<std::string> seen = {"animal_2", "animal_3", "animal_0"};
  for (const std::string& picture : seen) {
    Tap("Row/A");
    EXPECT_EQ(Picture("Row/A"), picture);
  }
  // A frame without a picture gets the first; one outside the list keeps its own.
  At("Row/B").GetComponent<Image>()->picture = PictureRef{};
  Tap("Row/B");
  EXPECT_EQ(Picture("Row/B"), "animal_0");
  At("Row/B").GetComponent<Image>()->picture = PictureRef{"tile"};
  Tap("Row/B");
  EXPECT_EQ(Picture("Row/B"), "tile");
  At("Row/B").GetComponent<Image>()->picture = PictureRef{"animal_0"};
  EXPECT_FALSE(Shown("Code"));

  Tap("Row/B");                                           // animal_1
  Run("tap " + door_ + "Row/C\ntap " + door_ + "Row/C");  // animal_0 -> animal_2
  Run("tap " + door_ + "Row/D\ntap " + door_ + "Row/D\ntap " + door_ + "Row/D");  // -> animal_3
  EXPECT_TRUE(Shown("Code"));
  for (const char* frame : {"Row/A", "Row/B", "Row/C", "Row/D"}) EXPECT_FALSE(Tappable(frame));
}

TEST_F(Doors2, TheBulbsBlinkOneAfterTheOtherAndTheSwitchComesBackAtTheEnd) {
  OpenDoor(29);
  Tap("Switch/On");
  EXPECT_FALSE(Shown("Switch/On"));
  EXPECT_TRUE(Shown("Switch/Off"));
  // Counts 2, 4, 1, 3 at 1.1 s a blink: bulb 1 starts at 2.2 s, the end is at 11 s.
  Wait(0.4);
  EXPECT_EQ(Clip("Bulb0"), "bulbBlink");
  EXPECT_EQ(Clip("Bulb1"), "Idle");
  Wait(2.0);
  EXPECT_EQ(Clip("Bulb0"), "Idle");
  EXPECT_EQ(Clip("Bulb1"), "bulbBlink");
  Wait(8.4);
  EXPECT_FALSE(Shown("Switch/On"));
  Wait(0.3);
  EXPECT_TRUE(Shown("Switch/On"));
  EXPECT_FALSE(Shown("Switch/Off"));
}

TEST_F(Doors2, ABulbCountedZeroIsPassedOverWithoutAPause) {
  OpenDoor(29);
  Get<Level29>("").blinkTimes = {2, 0, 1, 0};
  Tap("Switch/On");
  Wait(2.4);  // bulb 2 follows bulb 0 at once, at 2.2 s
  EXPECT_EQ(Clip("Bulb1"), "Idle");
  EXPECT_EQ(Clip("Bulb2"), "bulbBlink");
  Wait(0.8);
  EXPECT_FALSE(Shown("Switch/On"));
  Wait(0.2);  // 3.3 s in all
  EXPECT_TRUE(Shown("Switch/On"));
}

TEST_F(Doors2, AWrongGridTapWipesTheMarksAndLocksTheGridUnderItsCross) {
  OpenDoor(30);
  Run("tap " + door_ + "Grid/1\ntap " + door_ + "Grid/2\ntap " + door_ + "Grid/3");
  for (const char* mark : {"Grid/1/Mark", "Grid/2/Mark", "Grid/3/Mark"}) EXPECT_TRUE(Shown(mark));
  Tap("Grid/7");
  EXPECT_TRUE(Shown("Grid/7/Cross"));
  for (const char* mark : {"Grid/1/Mark", "Grid/2/Mark", "Grid/3/Mark"}) EXPECT_FALSE(Shown(mark));
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(Tappable("Grid/" + std::to_string(n))) << n;
  EXPECT_EQ(Get<Level30>("").buttonCounter, 1);
  Wait(0.35);
  EXPECT_FALSE(Shown("Grid/7/Cross"));
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(Tappable("Grid/" + std::to_string(n))) << n;

  // A wrong tap is not the first of a new try: the order starts again at 1.
  Tap("Grid/1");
  EXPECT_TRUE(Shown("Grid/1/Mark"));
  Run("tap " + door_ + "Grid/2\ntap " + door_ + "Grid/3\ntap " + door_ + "Grid/4");
  for (int n = 1; n <= 9; ++n) {
    const std::string button = "Grid/" + std::to_string(n);
    EXPECT_FALSE(Shown(button + "/Mark")) << n;
    EXPECT_TRUE(Shown(button + "/Final")) << n;
  }
  // Once solved, every tap counts as wrong, and the last faces stay.
  Tap("Grid/1");
  EXPECT_TRUE(Shown("Grid/1/Cross"));
  EXPECT_TRUE(Shown("Grid/1/Final"));
}

// The level screen may hide and show a door again while it is being played
// (a panel dismissed between doors opens the next door a second time); the
// hidden door's timed shows end there, so it must come back playable.
TEST_F(Doors2, ADoorHiddenInTheMiddleOfItsShowComesBackPlayable) {
  OpenDoor(29);
  Tap("Switch/On");
  Wait(1.0);
  GameObject& panel = At("");
  panel.SetActive(false);
  Wait(0.1);
  panel.SetActive(true);
  Wait(0.1);
  EXPECT_TRUE(Shown("Switch/On"));
  EXPECT_FALSE(Shown("Switch/Off"));
  EXPECT_EQ(Clip("Bulb0"), "Idle");
  Tap("Switch/On");
  EXPECT_TRUE(Shown("Switch/Off"));
}

TEST_F(Doors2, AGridHiddenUnderItsCrossComesBackAnsweringTaps) {
  OpenDoor(30);
  Tap("Grid/5");
  GameObject& panel = At("");
  panel.SetActive(false);
  Wait(0.5);
  panel.SetActive(true);
  Wait(0.1);
  EXPECT_FALSE(Shown("Grid/5/Cross"));
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(Tappable("Grid/" + std::to_string(n))) << n;
  Tap("Grid/1");
  EXPECT_TRUE(Shown("Grid/1/Mark"));
}

TEST_F(Doors2, SevenLidsInOrderLockTheBoxesAndAWrongBoxClosesOnlyTheOpenLids) {
  OpenDoor(32);
  Run("tap " + door_ + "Boxes/Box1/1\ntap " + door_ + "Boxes/Box2/2\nwait 0.5");
  Tap("Boxes/Box5/5");  // out of turn
  EXPECT_EQ(Clip("Boxes/Box1"), "LidClose");
  EXPECT_EQ(Clip("Boxes/Box2"), "LidClose");
  EXPECT_EQ(Clip("Boxes/Box5"), "Idle");  // resting lids are left alone
  EXPECT_EQ(Get<Level32>("").buttonCounter, 1);
  Wait(0.5);

  for (int n = 1; n <= 7; ++n) Tap("Boxes/Box" + std::to_string(n) + "/" + std::to_string(n));
  for (int n = 1; n <= 7; ++n) {
    const std::string box = "Boxes/Box" + std::to_string(n);
    EXPECT_EQ(Clip(box), "LidOpen") << n;
    EXPECT_FALSE(Shown(box + "/" + std::to_string(n))) << n;
  }
  EXPECT_FALSE(Shown("CodeSheet/Sheet"));
  Tap("Boxes/Box7/Inside/Paper");
  Wait(0.4);
  EXPECT_TRUE(Shown("CodeSheet/Sheet"));
}

TEST_F(Doors2, AFarTileSwapsWithTheEmptyCellAndARowInOrderLeavesTheBoard) {
  OpenDoor(34);
  const Vec3 tile = At("Board/Tiles/1").position();
  const Vec3 blank = At("Board/Tiles/16").position();
  Tap("Board/Tiles/1");  // cell 4, far from the empty cell 2
  EXPECT_EQ(At("Board/Tiles/1").position().x, blank.x);
  EXPECT_EQ(At("Board/Tiles/1").position().y, blank.y);
  EXPECT_EQ(At("Board/Tiles/16").position().x, tile.x);
  EXPECT_EQ(At("Board/Tiles/16").position().y, tile.y);
  EXPECT_EQ(Get<Level34>("").pos1, 4);
  EXPECT_EQ(Get<Level34>("").pos2, 2);

  // Cells 0..3 now hold 5, 2, 1, 9: bring 1, 3 and 4 home and the top row goes.
  for (const char* t : {"5", "1", "3", "9"}) Tap(std::string("Board/Tiles/") + t);
  EXPECT_TRUE(Shown("Board/Tiles/1"));
  Tap("Board/Tiles/4");
  for (const char* t : {"1", "2", "3", "4"})
    EXPECT_FALSE(Shown(std::string("Board/Tiles/") + t)) << t;
  EXPECT_TRUE(Shown("Board/Tiles/5"));
  EXPECT_TRUE(Shown("Board/Row0/Digit"));
}

TEST_F(Doors2, TheCrookedClockHangsStraightAfterASidewaysDragAndKeepsItsTime) {
  OpenDoor(27);
  EXPECT_GT(TiltOf("Clock"), 60.0f) << "the clock must start too crooked to read at a glance";

  // Half the way, then back, then all the way: the turn follows the finger both ways.
  Run("drag " + door_ + "Clock 125 0 0.5");
  EXPECT_NEAR(TiltOf("Clock"), 50.0f, 1.0f);
  Run("drag " + door_ + "Clock -125 0 0.5");
  EXPECT_NEAR(TiltOf("Clock"), 100.0f, 1.0f);
  Run("drag " + door_ + "Clock 250 0 0.5");
  EXPECT_NEAR(TiltOf("Clock"), 0.0f, 1.0f);

  // Hung straight it reads 10:25: the hour hand five twelfths of the way
  // from ten to eleven, the minute hand on five.
  EXPECT_NEAR(TiltOf("Clock/Hour", 360 - 30 * (10 + 25 / 60.0f)), 0.0f, 0.01f);
  EXPECT_NEAR(TiltOf("Clock/Minute", 360 - 6 * 25), 0.0f, 0.01f);
}

TEST_F(Doors2, TheHandMirrorReadsTheBoardRightWayRound) {
  OpenDoor(31);
  EXPECT_FALSE(Shown("Reflection/Glass"));
  // The board is in mirror writing: every glyph flipped, the first digit at the right.
  std::string mirrored;
  float last_x = 1e9f;
  for (int i = 0; i < 4; ++i) {
    const std::string glyph = "Sign/Glyph" + std::to_string(i);
    EXPECT_EQ(At(glyph).localScale().x, -1.0f) << glyph;
    EXPECT_LT(At(glyph).anchoredPosition().x, last_x) << glyph;
    last_x = At(glyph).anchoredPosition().x;
    mirrored += Label(glyph);
  }
  Tap("HandMirror");
  Wait(0.5);
  EXPECT_TRUE(Shown("Reflection/Glass"));
  EXPECT_EQ(Label("Reflection/Glass/Reading"), mirrored);
  Tap("Reflection/Glass/Close");
  Wait(0.4);
  EXPECT_FALSE(Shown("Reflection/Glass"));
}

// The cover's window starts at 45 degrees (upper right) of the dial; a digit
// and its numeral sit at the same angle round the centre.
class DialDoor : public Doors2 {
 protected:
  static constexpr float kWindowAt = 45;
  static constexpr int kSpots[4] = {0, 90, 180, 270};
  float WindowAngle() const { return kWindowAt + At("Dial/Cover").localRotation(); }
  // The spot nearest the window and how far off it is, in degrees.
  std::pair<int, float> Nearest() const {
    std::pair<int, float> best{0, 360};
    for (int spot : kSpots) {
      const float d = std::fmod(std::fabs(WindowAngle() - spot), 360.0f);
      if (std::min(d, 360 - d) < best.second) best = {spot, std::min(d, 360 - d)};
    }
    return best;
  }
};

TEST_F(DialDoor, TheWindowStartsBetweenDigitsAndShowsThemOneByOneInTheOrderOfTheNumerals) {
  OpenDoor(33);
  EXPECT_GE(Nearest().second, 44.0f) << "no digit may show through the window before a turn";
  for (int spot : kSpots) {
    const std::string at = std::to_string(spot);
    // Digits sit under the cover, numerals round its rim.
    EXPECT_NEAR(std::hypot(At("Dial/Digit" + at).anchoredPosition().x,
                           At("Dial/Digit" + at).anchoredPosition().y),
                120.0f, 0.5f);
    EXPECT_GT(std::hypot(At("Dial/Numeral" + at).anchoredPosition().x,
                         At("Dial/Numeral" + at).anchoredPosition().y),
              175.0f);
  }

  // Turn as the walkthrough does and note what shows at each stop under which numeral;
  // the third stop is half a turn away, two drags of a quarter each.
  std::string by_numeral[4];
  const std::vector<std::vector<int>> stops = {{-112}, {225}, {225, 225}, {-225}};
  for (const std::vector<int>& drags : stops) {
    for (int dx : drags) Run("drag " + door_ + "Dial/Cover " + std::to_string(dx) + " 0 0.5");
    const auto [spot, off] = Nearest();
    ASSERT_LT(off, 1.0f) << "the window stopped between two digits";
    const std::string numeral = Label("Dial/Numeral" + std::to_string(spot));
    const int order = numeral == "I" ? 0 : numeral == "II" ? 1 : numeral == "III" ? 2 : 3;
    by_numeral[order] = Label("Dial/Digit" + std::to_string(spot));
  }
  EXPECT_EQ(by_numeral[0] + by_numeral[1] + by_numeral[2] + by_numeral[3], "3817");
}

}  // namespace
}  // namespace zv
