/*
 * Checks the random event source, the watch that judges the game's saved state, and both together
 * on a running game. Events are compared as text, so one string comparison covers a whole event.
 * The watch gets a starting state through Begin and then answers Check with an empty string or a
 * message. The last test works through the script command, whose report has to be the same twice
 * for one seed.
 */
#include "app/automation/monkey.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "app/automation/monkey_watch.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// Floating-point fields go out at the stream's default of six significant digits, so a smaller
// difference between two events does not show.
std::string Describe(const MonkeyEvent& e) {
  std::ostringstream out;
  out << KindName(e.kind) << " " << e.at.x << "," << e.at.y << " " << e.by.x << "," << e.by.y << " "
      << e.seconds << " " << e.digit << " " << e.pick << " " << e.tilt.x << "," << e.tilt.y;
  return out.str();
}

TEST(Monkey, ASeedReplaysTheSameEventsAndAnotherSeedDoesNot) {
  Monkey a(42), b(42), c(43);
  std::string same, other;
  for (int i = 0; i < 200; ++i) {
    const std::string ea = Describe(a.Next());
    EXPECT_EQ(ea, Describe(b.Next())) << "event " << i;
    same += ea;
    other += Describe(c.Next());
  }
  // The joined walks are compared, not single events, because two seeds may well draw the same
  // event now and then.
  EXPECT_NE(same, other);
}

TEST(Monkey, EveryKindOfEventComesUpAndStaysOnTheScreen) {
  Monkey m(7);
  std::set<MonkeyEvent::Kind> kinds;
  for (int i = 0; i < 5000; ++i) {
    const MonkeyEvent e = m.Next();
    kinds.insert(e.kind);
    EXPECT_GE(e.at.x, 0);
    EXPECT_LT(e.at.x, 1080);
    EXPECT_GE(e.at.y, 0);
    EXPECT_LT(e.at.y, 1920);
    EXPECT_GE(e.pick, 0);
    EXPECT_LT(e.pick, 1);
    EXPECT_GE(e.digit, 0);
    EXPECT_LE(e.digit, 9);
  }
  // A set keeps one entry per kind, so nine means that nine different kinds were drawn; a new kind
  // changes this number.
  EXPECT_EQ(kinds.size(), 9u);
}

GameHooks::SavedState State(int maxLevel, int coins, std::string orderFault = "") {
  GameHooks::SavedState s;
  s.maxLevel = maxLevel;
  s.coins = coins;
  s.orderFault = std::move(orderFault);
  return s;
}

TEST(MonkeyWatch, PassesWhatTheGameDoesAndNamesWhatBreaks) {
  struct Case {
    const char* what;
    GameHooks::SavedState next;
    std::string scene;
    const char* complaint;  // a part of the message, or "" when all holds
  };
  // The cases start from level 5 and 400 coins. The mixed one is 400 - 50 + 20 + 20 = 390, while
  // the listed amounts, multiples of 10, can never lead to 407. In the overflow case the change
  // from 400 does not fit in an int.
  const Case cases[] = {
      {"a door opened", State(6, 400), "Gameplay0", ""},
      {"a hint bought", State(5, 350), "Gameplay0", ""},
      {"a hint and two reward parts", State(5, 390), "Gameplay0", ""},
      {"a rewarded ad", State(5, 550), "Gameplay0", ""},
      {"progress fell", State(4, 400), "Gameplay0", "\"maxLevel\" fell from 5 to 4"},
      {"coins below zero", State(5, -50), "Gameplay0", "\"coins\" is -50"},
      {"coins from nowhere", State(5, 407), "Gameplay0", "no payment or price explains"},
      {"an overflow", State(5, -2147483647 - 1), "Gameplay0", "\"coins\" is"},
      {"a broken order file", State(5, 400, "LevelsOrder.txt breaks the block rule"), "Gameplay0",
       "breaks the block rule"},
      {"a scene of no game", State(5, 400), "Gameplay20", "none of its scenes"},
  };
  for (const Case& c : cases) {
    MonkeyWatch watch({"Intro", "Gameplay0"}, {20, 100, 150, 50}, {50, 100});
    watch.Begin(State(5, 400));
    const std::string why = watch.Check(c.next, c.scene);
    // An empty complaint needs its own branch, since find with an empty string succeeds at 0
    // whatever the watch said.
    if (*c.complaint == '\0') {
      EXPECT_EQ(why, "") << c.what;
    } else {
      EXPECT_NE(why.find(c.complaint), std::string::npos) << c.what << ": " << why;
    }
  }
}

// The game itself under a short random walk, from a door: the walk must not
// break what the watch checks, and the same seed must wander the same way.
TEST(MonkeyOnTheGame, WandersWithoutBreakingAnythingAndRepeatsItsWalk) {
  std::string reports[2];
  for (std::string& report : reports) {
    // A new folder and engine for each round keep the first walk's saves from steering the second.
    test::TempDir dir;
    ComponentRegistry registry;
    test::RegisterAllComponents(registry);
    auto engine = test::StartAtDoor(registry, dir.path(), 5);
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine, "monkey 400 9", out), 0) << out.str();
    report = out.str();
  }
  EXPECT_NE(reports[0].find("monkey 9: 400 events"), std::string::npos) << reports[0];
  EXPECT_EQ(reports[0], reports[1]);
}

}  // namespace
}  // namespace zv
