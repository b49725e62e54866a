#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/158/level_158.hpp"
#include "assets/doors/161/level_161.hpp"
#include "assets/doors/162/level_162.hpp"
#include "engine/core/game_object.hpp"
#include "tests/support/door_panel.hpp"

// The clock tower's jack carousel, astronomical discs and carillon drum on
// their real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class ClockTowerDoors : public test::DoorPanel {
 protected:
  std::vector<bool> FiguresShown() const {
    std::vector<bool> shown;
    for (const char* f : {"King", "Knight", "Monk", "Jester"})
      shown.push_back(Shown(std::string("Carousel/Figures/") + f));
    return shown;
  }
  void TurnDiscs(const std::vector<int>& taps) {
    for (std::size_t i = 0; i < taps.size(); ++i) Tap("Clock/Discs/" + std::to_string(i), taps[i]);
  }
  bool DigitLit(int stage) const {
    return Shown("Plate/Windows/" + std::to_string(stage) + "/Digit");
  }
  void Holes(const std::vector<int>& holes) {
    for (int i : holes) Tap("Drum/Holes/" + std::to_string(i));
  }
};

TEST_F(ClockTowerDoors, TheCarouselCyclesThroughItsThreePositionsAndStartsOverOnTheFourthPull) {
  OpenDoor(158);
  using Shown4 = std::vector<bool>;
  EXPECT_EQ(FiguresShown(), (Shown4{true, true, false, false}));
  const std::vector<Shown4> after = {{false, true, true, false},
                                     {true, false, false, true},
                                     {true, true, false, false},
                                     {false, true, true, false}};
  for (std::size_t k = 0; k < after.size(); ++k) {
    Tap("Lever");
    EXPECT_EQ(FiguresShown(), after[k]) << "pull " << k + 1;
  }
  EXPECT_EQ(Get<level158>().counter, 1);
}

TEST_F(ClockTowerDoors, AStageMatchedOutOfTurnLightsNothingAndEachStageLightsOnlyItsOwnDigit) {
  OpenDoor(161);
  // Four turns bring a disc back to where it started.
  const float start = At("Clock/Discs/2").rotation();
  Tap("Clock/Discs/2", 4);
  EXPECT_FLOAT_EQ(At("Clock/Discs/2").rotation(), start);
  // Stage 1's angles (270, 270, 0, 180) while stage 0 is still open.
  TurnDiscs({1, 1, 0, 2});
  EXPECT_FALSE(DigitLit(0));
  EXPECT_FALSE(DigitLit(1));
  EXPECT_EQ(Get<Level161>().counter, 0);
  // From there to stage 0 (270, 90, 90, 270), then on through the others.
  TurnDiscs({0, 2, 3, 3});
  EXPECT_TRUE(DigitLit(0));
  EXPECT_FALSE(DigitLit(1));
  const std::vector<std::vector<int>> next = {{0, 2, 1, 1}, {2, 0, 2, 0}, {2, 2, 2, 2}};
  for (std::size_t s = 0; s < next.size(); ++s) {
    EXPECT_TRUE(Tappable("Clock/Discs/0"));
    TurnDiscs(next[s]);
    EXPECT_TRUE(DigitLit(static_cast<int>(s) + 1)) << "stage " << s + 1;
  }
  EXPECT_EQ(Get<Level161>().counter, 4);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Tappable("Clock/Discs/" + std::to_string(i)));
}

TEST_F(ClockTowerDoors, APinTappedTwiceIsOutAgainAndOnlyExactlyTheEightPinsPlayTheDrum) {
  OpenDoor(162);
  Holes({5, 5});
  EXPECT_FALSE(Shown("Drum/Holes/5/Pin"));
  EXPECT_EQ(Get<Level162>().count[5], 0);
  const std::vector<int> score = {2, 3, 6, 8, 10, 11, 12, 14};
  // The eight pins and one too many: the drum stays silent until it comes out.
  Holes({0});
  Holes(score);
  EXPECT_FALSE(Shown("Plate"));
  EXPECT_TRUE(Tappable("Drum/Holes/0"));
  Holes({0});
  EXPECT_TRUE(Shown("Plate"));
  for (int i = 0; i < 16; ++i)
    EXPECT_FALSE(Tappable("Drum/Holes/" + std::to_string(i))) << "hole " << i;
}

}  // namespace
}  // namespace zv
