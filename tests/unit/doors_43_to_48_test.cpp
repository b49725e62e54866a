/*
 * Checks four of the workshop's puzzles by what the panel shows after given taps: tins in order,
 * gears that free a cupboard, a stencil in a drawer and tools on a pegboard. Each test opens its
 * own door before it looks up anything by path, and waits only where the drawer, the stencil or
 * the envelope needs time to settle. The fixture adds a helper that reads the pegboard as numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/047/level_47.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "tests/support/door_panel.hpp"

// The workshop doors 43 to 48 on their real panels, played through taps on the
// virtual clock.
namespace zv {
namespace {

class Workshop : public test::DoorPanel {
 protected:
  // Which face each hook of the pegboard shows: 0 for none, else face index + 1.
  std::vector<int> HookFaces() const {
    std::vector<int> faces;
    for (int h = 0; h < 4; ++h) {
      int shown = 0;
      // A second visible face makes the value -1, and a third keeps it there, so a hook with tools
      // on top of each other matches none of the expected 0 to 3.
      for (int f = 0; f < Level47::kFaces; ++f) {
        if (At("Hooks/" + std::to_string(h) + "/F" + std::to_string(f)).activeSelf())
          shown = shown ? -1 : f + 1;  // -1: two faces at once
      }
      faces.push_back(shown);
    }
    return faces;
  }
};

TEST_F(Workshop, TinsTappedInTheBoardsOrderGetTheirTagsAndAWrongTinStartsOver) {
  OpenDoor(43);
  const auto marks = [this] {
    std::vector<bool> shown;
    for (const char* tin : {"1", "2", "3", "4"})
      shown.push_back(Shown(std::string("Cans/") + tin + "/Mark"));
    return shown;
  };
  Tap("Cans/1");
  Tap("Cans/2");
  EXPECT_EQ(marks(), (std::vector<bool>{true, true, false, false}));
  Tap("Cans/1");  // out of turn: not the first tap of a new try
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false}));
  // Had the wrong tap on tin 1 also begun a new try, tin 2 would be next in turn and would show
  // its mark here.
  Tap("Cans/2");
  EXPECT_FALSE(Shown("Cans/2/Mark"));
  for (const char* tin : {"1", "2", "3", "4"}) Tap(std::string("Cans/") + tin);
  for (const char* tin : {"1", "2", "3", "4"}) {
    EXPECT_TRUE(Shown(std::string("Cans/") + tin + "/Tag")) << tin;
    EXPECT_FALSE(Shown(std::string("Cans/") + tin + "/Mark")) << tin;
  }
}

TEST_F(Workshop, TheCupboardOpensOnlyWithEveryFingerInTheLatchAndStaysOpen) {
  OpenDoor(44);
  for (int g = 0; g < 4; ++g) {
    const std::string gear = "Clockwork/Gear" + std::to_string(g);
    const float start = At(gear).localRotation();
    Tap(gear + "/Button", 4);
    EXPECT_FLOAT_EQ(At(gear).localRotation(), start) << "four quarter turns come back round";
  }
  // Counted from the starting angles, which the four taps per gear above have brought back. The
  // check before each gear's taps covers the cupboard with four, three, two and one gears still to
  // turn.
  const std::vector<int> taps = {3, 1, 2, 2};
  for (int g = 0; g < 4; ++g) {
    EXPECT_FALSE(Shown("Clockwork/Open")) << "with gear " << g << " still off";
    Tap("Clockwork/Gear" + std::to_string(g) + "/Button", taps[static_cast<std::size_t>(g)]);
  }
  EXPECT_TRUE(Shown("Clockwork/Open"));
  Tap("Clockwork/Gear0/Button");
  EXPECT_TRUE(Shown("Clockwork/Open"));
}

TEST_F(Workshop, TheStencilIsInTheDrawerAndLiesOverTheBoardWhenTapped) {
  OpenDoor(46);
  EXPECT_FALSE(Shown("Bench/Stencil")) << "the stencil waits in the shut drawer";
  Tap("Bench/Cabinet/Shut");
  Wait(0.5);
  ASSERT_TRUE(Shown("Bench/Stencil"));
  Tap("Bench/Stencil");
  Wait(0.7);
  const Vec3 stencil = At("Bench/Stencil").position();
  const Vec3 board = At("Bench/Board").position();
  EXPECT_NEAR(stencil.x, board.x, 0.01f);
  EXPECT_NEAR(stencil.y, board.y, 0.01f);
  EXPECT_FLOAT_EQ(At("Bench/Stencil").localScale().x, 1.0f);
}

TEST_F(Workshop, EachHookStepsThroughItsThreeToolsAndBackToBare) {
  OpenDoor(47);
  EXPECT_EQ(HookFaces(), (std::vector<int>{0, 0, 0, 0}));
  const std::vector<int> after = {1, 2, 3, 0, 1};
  for (int expected : after) {
    Tap("Hooks/2");
    EXPECT_EQ(HookFaces()[2], expected);
  }
  EXPECT_FALSE(Shown("Plaque/Code"));
}

TEST_F(Workshop, TheToolsOnTheirOutlinesShowTheCodeWhetherTheFirstHookIsUntouchedOrGoneRound) {
  struct Case {
    int firstHookTaps;
    bool solved;
  };
  for (const Case& c : {Case{0, true}, Case{4, true}, Case{1, false}, Case{3, false}}) {
    SCOPED_TRACE("first hook tapped " + std::to_string(c.firstHookTaps) + " times");
    OpenDoor(47);
    Tap("Hooks/1");
    Tap("Hooks/2", 3);
    // Hook 3 is left for last because the solving tap locks all the hooks. With the other three
    // already right, a bare first hook would solve the board at once and could not be tapped round
    // four times.
    Tap("Hooks/0", c.firstHookTaps);
    Tap("Hooks/3", 2);
    EXPECT_EQ(Shown("Plaque/Code"), c.solved);
    for (int h = 0; h < 4; ++h)
      EXPECT_EQ(Tappable("Hooks/" + std::to_string(h)), !c.solved) << "hook " << h;
  }
}

TEST_F(Workshop, ThePlanInTheChestOpensAndClosesAgain) {
  OpenDoor(47);
  EXPECT_FALSE(Shown("Chest/Note"));
  Tap("Chest/Envelope");
  Wait(0.5);
  EXPECT_TRUE(Shown("Chest/Note"));
  Tap("Chest/Note");
  Wait(0.4);
  EXPECT_FALSE(Shown("Chest/Note"));
}

}  // namespace
}  // namespace zv
