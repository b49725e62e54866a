#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "tests/support/door_panel.hpp"

// The glue-up of door 45 and the shelf plan of door 48 on their real panels,
// played through taps on the virtual clock.
namespace zv {
namespace {

class WorkshopPlans : public test::DoorPanel {
 protected:
  // Door 45: clamp n (its turn on the leaflet) and whether its jaw is screwed up
  // against the boards.
  static std::string Clamp(int n) { return "Glueup/Clamps/" + std::to_string(n); }
  bool Tight(int n) const { return At(Clamp(n) + "/Body/Jaw").anchoredPosition().y > -145.0f; }
  std::vector<bool> TightClamps() const {
    std::vector<bool> tight;
    for (int n = 1; n <= 7; ++n) tight.push_back(Tight(n));
    return tight;
  }
  void TapClamps(const std::vector<int>& turns) {
    for (int n : turns) Tap(Clamp(n));
    Wait(0.5);
  }
};

TEST_F(WorkshopPlans, ClampsTightenOnlyInTheLeafletsTurnAndOneOutOfTurnLoosensTheTightOnes) {
  OpenDoor(45);
  TapClamps({1, 2, 3});
  EXPECT_EQ(TightClamps(), (std::vector<bool>{true, true, true, false, false, false, false}));
  TapClamps({5});  // clamp 4 was due
  EXPECT_EQ(TightClamps(), std::vector<bool>(7, false));
  // The wrong clamp is not the first of a new try, and a loose clamp stays
  // loose when another wrong one comes.
  TapClamps({2});
  EXPECT_EQ(TightClamps(), std::vector<bool>(7, false));
  TapClamps({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(TightClamps(), (std::vector<bool>{true, true, true, true, true, true, false}));
  for (int n = 1; n <= 7; ++n) EXPECT_TRUE(Visible(Clamp(n) + "/Body")) << "clamp " << n;
}

TEST_F(WorkshopPlans, TheSeventhClampTakesThemAllOffOverThePencilledFigures) {
  OpenDoor(45);
  TapClamps({1, 2, 3, 4, 5, 6, 7});
  for (int n = 1; n <= 7; ++n) EXPECT_FALSE(Visible(Clamp(n) + "/Body")) << "clamp " << n;
  EXPECT_FALSE(Visible(Clamp(7))) << "the last clamp goes with its tap target";
  // Left to right the clamps are the leaflet's 6 4 2 1 3 5 7; four of them
  // leave a figure behind.
  std::string figures;
  for (int n : {6, 4, 2, 1, 3, 5}) figures += At(Clamp(n) + "/Mark").GetComponent<Text>()->text;
  EXPECT_EQ(figures, GameplayController::instance->solutions.at(8));
}

TEST_F(WorkshopPlans, TheLeafletUnfoldsOverTheDoorAndFoldsBackOntoItsPin) {
  OpenDoor(45);
  EXPECT_FALSE(Visible("Leaflet/Sheet"));
  Tap("Leaflet/Folded");
  Wait(0.5);
  ASSERT_TRUE(Visible("Leaflet/Sheet"));
  EXPECT_FALSE(Visible("Leaflet/Folded"));
  TapClamps({1});  // the clamps stay within reach while it is open
  EXPECT_TRUE(Tight(1));
  Tap("Leaflet/Sheet");
  Wait(0.4);
  EXPECT_FALSE(Visible("Leaflet/Sheet"));
  EXPECT_TRUE(Visible("Leaflet/Folded"));
}

TEST_F(WorkshopPlans, TheRollInTheTubeUnrollsThePlanOnce) {
  OpenDoor(48);
  EXPECT_FALSE(Visible("Plans/Sheet")) << "the plan waits rolled up in its tube";
  Tap("Plans/Roll");
  Wait(0.7);
  ASSERT_TRUE(Visible("Plans/Sheet"));
  EXPECT_FLOAT_EQ(At("Plans/Sheet").localScale().y, 1.0f);
  EXPECT_FALSE(Visible("Plans/Roll")) << "nothing left to unroll a second time";
}

TEST_F(WorkshopPlans, EachPlankEndsOnAFigureOfTheScaleAndThePlansOrderSpellsTheCode) {
  OpenDoor(48);
  // The plan's shelves from the top down.
  std::string read;
  for (const char* plank : {"Triangle", "Star", "Circle", "Square"}) {
    const GameObject& board = At(std::string("Rack/") + plank);
    const float end = board.position().x + board.rectSize().x;
    int figures = 0;
    for (int k = 1; k <= 9; ++k) {
      const GameObject& mark = At("Rack/Scale/M" + std::to_string(k));
      if (std::abs(mark.position().x - end) < 0.5f) {
        read += mark.GetComponent<Text>()->text;
        ++figures;
      }
    }
    EXPECT_EQ(figures, 1) << plank << " must end on exactly one figure";
  }
  EXPECT_EQ(read, GameplayController::instance->solutions.at(11));
}

}  // namespace
}  // namespace zv
