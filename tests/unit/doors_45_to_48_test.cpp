#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/ui/graphic.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

// The glue-up of door 45 and the shelf plan of door 48 on their real panels,
// played through taps on the virtual clock.
namespace zv {
namespace {

class WorkshopPlans : public ::testing::Test {
 protected:
  void OpenDoor(int n) {
    door_ = "Canvas/Panels/Level" + std::to_string(n) + "/";
    test::RegisterAllComponents(registry_);
    engine_ = test::StartAtDoor(registry_, dir_.path(), n);
  }
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  void Tap(const std::string& path) { Run("tap " + door_ + path); }
  void Wait(double seconds) { Run("wait " + std::to_string(seconds)); }
  GameObject& At(const std::string& path) const {
    GameObject* panel = engine_->Find(door_.substr(0, door_.size() - 1));
    GameObject* obj = panel ? panel->Find(path) : nullptr;
    if (!obj) throw std::runtime_error("no object " + door_ + path);
    return *obj;
  }
  bool Shown(const std::string& path) const { return At(path).activeInHierarchy(); }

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

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
  std::string door_;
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
  for (int n = 1; n <= 7; ++n) EXPECT_TRUE(Shown(Clamp(n) + "/Body")) << "clamp " << n;
}

TEST_F(WorkshopPlans, TheSeventhClampTakesThemAllOffOverThePencilledFigures) {
  OpenDoor(45);
  TapClamps({1, 2, 3, 4, 5, 6, 7});
  for (int n = 1; n <= 7; ++n) EXPECT_FALSE(Shown(Clamp(n) + "/Body")) << "clamp " << n;
  EXPECT_FALSE(Shown(Clamp(7))) << "the last clamp goes with its tap target";
  // Left to right the clamps are the leaflet's 6 4 2 1 3 5 7; four of them
  // leave a figure behind.
  std::string figures;
  for (int n : {6, 4, 2, 1, 3, 5}) figures += At(Clamp(n) + "/Mark").GetComponent<Text>()->text;
  EXPECT_EQ(figures, GameplayController::instance->solutions.at(8));
}

TEST_F(WorkshopPlans, TheLeafletUnfoldsOverTheDoorAndFoldsBackOntoItsPin) {
  OpenDoor(45);
  EXPECT_FALSE(Shown("Leaflet/Sheet"));
  Tap("Leaflet/Folded");
  Wait(0.5);
  ASSERT_TRUE(Shown("Leaflet/Sheet"));
  EXPECT_FALSE(Shown("Leaflet/Folded"));
  TapClamps({1});  // the clamps stay within reach while it is open
  EXPECT_TRUE(Tight(1));
  Tap("Leaflet/Sheet");
  Wait(0.4);
  EXPECT_FALSE(Shown("Leaflet/Sheet"));
  EXPECT_TRUE(Shown("Leaflet/Folded"));
}

TEST_F(WorkshopPlans, TheRollInTheTubeUnrollsThePlanOnce) {
  OpenDoor(48);
  EXPECT_FALSE(Shown("Plans/Sheet")) << "the plan waits rolled up in its tube";
  Tap("Plans/Roll");
  Wait(0.7);
  ASSERT_TRUE(Shown("Plans/Sheet"));
  EXPECT_FLOAT_EQ(At("Plans/Sheet").localScale().y, 1.0f);
  EXPECT_FALSE(Shown("Plans/Roll")) << "nothing left to unroll a second time";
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
