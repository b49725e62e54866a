#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "assets/doors/081/leve_81.hpp"
#include "assets/doors/083/level_83.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "tests/support/door_panel.hpp"

// The cellar's doors with rules of their own, on their real panels, played on
// the virtual clock.
namespace zv {
namespace {

class CellarDoors : public test::DoorPanel {
 protected:
  float X(const std::string& path) const { return At(path).position().x; }
};

std::string Plank(int child) {
  return "Hatch/Planks/Nails" + std::to_string(child + 1);
}

TEST_F(CellarDoors, ATappedPlankSwapsWithTheNextPlankInARoundOfFive) {
  OpenDoor(81);
  auto* script = At("Hatch").GetComponent<Leve81>();
  // The same plank tapped five times meets the second, third (itself: no
  // move), fourth, fifth and first plank, wherever they stand.
  const std::array<int, 5> partners = {1, 2, 3, 4, 0};
  const int tapped = 2;
  for (int partner : partners) {
    const float mine = X(Plank(tapped));
    const float theirs = X(Plank(partner));
    Tap(Plank(tapped));
    EXPECT_EQ(script->position, partner);
    ASSERT_TRUE(script->blankPos);
    EXPECT_EQ(script->blankPos->name(), "Nails" + std::to_string(partner + 1));
    EXPECT_EQ(X(Plank(tapped)), theirs) << partner;
    EXPECT_EQ(X(Plank(partner)), mine) << partner;
  }
}

TEST_F(CellarDoors, FourTapsFromTheStartPutTheHatchPlanksInOrderOfTheirNails) {
  OpenDoor(81);
  for (int child : {0, 1, 1, 3}) Tap(Plank(child));
  for (int child = 1; child < 5; ++child) EXPECT_LT(X(Plank(child - 1)), X(Plank(child))) << child;
}

std::string Socket(int i) {
  return "Box/Sockets/" + std::to_string(i);
}

TEST_F(CellarDoors, TheFuseBoxPowersOnASecondAfterTheRightFusesAndLocks) {
  OpenDoor(83);
  const std::array<int, 4> taps = {0, 3, 1, 2};
  for (int i = 0; i < 4; ++i) Tap(Socket(i), taps[static_cast<std::size_t>(i)]);
  Run("wait 0.9");
  EXPECT_FALSE(Shown("Box/Cover"));
  EXPECT_TRUE(Shown(Socket(1) + "/Fuse3"));
  EXPECT_TRUE(At(Socket(0)).GetComponent<Button>()->interactable);

  // A fuse changed within that second does not stop the power coming on.
  Tap(Socket(2));
  Run("wait 0.2");
  EXPECT_TRUE(Shown("Box/Cover"));
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(At(Socket(i)).GetComponent<Button>()->interactable) << i;
    for (int face = 1; face <= 3; ++face)
      EXPECT_FALSE(Shown(Socket(i) + "/Fuse" + std::to_string(face))) << i << face;
  }
}

struct FuseCase {
  std::array<int, 4> taps;
  bool powersOn;
};

TEST_F(CellarDoors, OnlyTheRightFusesPowerTheBoxAndAFourthTapEmptiesASocket) {
  const std::vector<FuseCase> cases = {
      {{0, 3, 1, 2}, true},  {{4, 3, 1, 2}, true},  // round, square, hexagon and out again: empty
      {{0, 3, 1, 1}, false}, {{1, 3, 1, 2}, false},
      {{0, 7, 1, 2}, true},  // the boiler's socket twice round to the hexagon
  };
  for (const FuseCase& c : cases) {
    OpenDoor(83);
    for (int i = 0; i < 4; ++i) Tap(Socket(i), c.taps[static_cast<std::size_t>(i)]);
    Run("wait 1.1");
    EXPECT_EQ(Shown("Box/Cover"), c.powersOn) << c.taps[0] << c.taps[1] << c.taps[2] << c.taps[3];
  }
}

TEST_F(CellarDoors, TheLanternRollsWithTheTiltAndStopsThreeWorldUnitsOut) {
  OpenDoor(82);
  const std::string lantern = "Vault/Carrier";
  const float start = X(lantern);
  Run("accel 0 0 -1\nwait 0.5");
  EXPECT_EQ(X(lantern), start);  // lying flat, nothing moves

  // 0.04 world units of 192 canvas units per step at 1 g, 50 steps a second.
  Run("accel -0.5 0 -0.8\nwait 0.2");
  EXPECT_NEAR(start - X(lantern), 0.5f * 0.04f * 192 * 10, 8);

  Run("wait 6");
  const float step = 0.5f * 0.04f * 192;
  EXPECT_LE(X(lantern), -576);
  EXPECT_GT(X(lantern), -576 - step - 0.01f);
  Run("accel 0.5 0 -0.8\nwait 12");
  EXPECT_GE(X(lantern), 576);
  EXPECT_LT(X(lantern), 576 + step + 0.01f);
}

}  // namespace
}  // namespace zv
