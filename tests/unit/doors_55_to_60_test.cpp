/*
 * Checks a day and night switch, a row of pots watered in order and a show of flying notes. The
 * pot tests read the counters of the door's script beside what is shown, while two of the show
 * tests compare positions with those taken before Play. The show tests also depend on how much
 * virtual time has gone by since that tap.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/doors/058/level_58.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "tests/support/door_panel.hpp"

// The scripted greenhouse doors 55, 58 and 59 on their real panels, played
// through taps on the virtual clock.
namespace zv {
namespace {

class Doors55To60 : public test::DoorPanel {
 protected:
  Vec3 Where(const std::string& path) const { return At(path).position(); }
};

TEST_F(Doors55To60, TheSwitchTurnsBothPicturesToNightAndBackTogether) {
  OpenDoor(55);
  for (bool night : {true, false, true}) {
    Tap("Switch");
    EXPECT_EQ(Shown("Roof/Night"), night);
    EXPECT_EQ(Shown("Roof/Day"), !night);
    EXPECT_EQ(Shown("Thermometer/Readings/Night"), night);
    EXPECT_EQ(Shown("Thermometer/Readings/Day"), !night);
  }
}

TEST_F(Doors55To60, ATapOutOfTurnStartsOnlyTheCurrentPotOver) {
  OpenDoor(58);
  auto& script = *At("").GetComponent<Level58>();
  Tap("Row/Pot0/0");
  EXPECT_FALSE(Shown("Row/Pot0/0"));
  Tap("Row/Pot1/1", 2);
  EXPECT_EQ(script.count[1], 2);
  Tap("Row/Pot3/3");
  EXPECT_EQ(script.count[1], 0);
  EXPECT_EQ(script.order, 1);
  // With the count back at 0 these two taps bring it to 2 of the 3 that pot 1 needs; had the
  // earlier two been kept, the first tap here would have finished it.
  Tap("Row/Pot1/1", 2);
  EXPECT_TRUE(Shown("Row/Pot1/1")) << "the two taps before the slip no longer count";
  Tap("Row/Pot1/1");
  EXPECT_FALSE(Shown("Row/Pot1/1"));
  EXPECT_FALSE(Shown("Row/Pot0/0")) << "a finished pot stays watered";
  EXPECT_TRUE(Shown("Row/Pot3/3"));
}

TEST_F(Doors55To60, EachPotTakesItsOwnTapsInTurnAndTheGrownRowIsLeft) {
  OpenDoor(58);
  const std::array<int, 6> taps = {1, 3, 4, 2, 3, 1};
  for (int i = 0; i < 6; ++i) {
    const std::string pot = "Row/Pot" + std::to_string(i) + "/" + std::to_string(i);
    // All but the last tap, so pots 0 and 5, which need one, get none here; pot 2 gets three and
    // must still be unfinished.
    Tap(pot, taps[static_cast<std::size_t>(i)] - 1);
    EXPECT_TRUE(Shown(pot)) << "pot " << i << " one tap short";
    Tap(pot);
    EXPECT_FALSE(Shown(pot)) << "pot " << i;
  }
  EXPECT_EQ(At("").GetComponent<Level58>()->order, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(Shown("Row/Pot" + std::to_string(i) + "/Grown"));
  }
}

TEST_F(Doors55To60, EachNoteFliesItsOwnNumberOfTimesAndComesHome) {
  OpenDoor(59);
  const std::vector<std::string> notes = {"Sky/Pink", "Sky/Red", "Sky/Blue", "Sky/Yellow"};
  std::vector<Vec3> home;
  for (const auto& n : notes) home.push_back(Where(n));
  Tap("Play");
  EXPECT_FALSE(Shown("Play"));
  EXPECT_EQ(Clip("Dancer"), "Rotation");
  // Frame by frame: a flight is a departure from home.
  std::vector<int> flights(notes.size(), 0);
  std::vector<bool> away(notes.size(), false);
  // 1800 frames of a sixtieth of a second make 30 seconds, enough to outlast the 25 after which
  // Play returns.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Run("wait 0.0166667");
    for (std::size_t i = 0; i < notes.size(); ++i) {
      const Vec3 at = Where(notes[i]);
      const bool out = at.x != home[i].x || at.y != home[i].y;
      // Counts only the step from home to away, so a flight of many frames adds one. The note must
      // be seen exactly at its home position for a frame before its next flight can count.
      if (out && !away[i]) ++flights[i];
      away[i] = out;
      // Every step is up and never to the right.
      if (out) {
        EXPECT_GE(at.y, home[i].y);
        EXPECT_LE(at.x, home[i].x);
      }
    }
  }
  EXPECT_EQ(flights, (std::vector<int>{6, 1, 2, 4}));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(Where(notes[i]).x, home[i].x);
    EXPECT_EQ(Where(notes[i]).y, home[i].y);
  }
  EXPECT_TRUE(Shown("Play"));
  EXPECT_EQ(Clip("Dancer"), "Idle");
}

TEST_F(Doors55To60, ThePlayButtonReturnsAtTwentyFiveSecondsAndTheShowReplays) {
  OpenDoor(59);
  Tap("Play");
  Wait(24.9);
  EXPECT_FALSE(Shown("Play"));
  Wait(0.15);
  EXPECT_TRUE(Shown("Play"));
  Tap("Play");
  EXPECT_FALSE(Shown("Play"));
  EXPECT_EQ(Clip("Dancer"), "Rotation");
}

TEST_F(Doors55To60, ADoorHiddenMidShowComesBackWithItsNotesHomeAndItsButton) {
  OpenDoor(59);
  const Vec3 home = Where("Sky/Pink");
  Tap("Play");
  Wait(4);
  GameObject& panel = At("");
  panel.SetActive(false);
  Wait(1);
  panel.SetActive(true);
  // Only some five of the show's 25 seconds have gone by, so Play can be back only through the
  // hiding and showing, not because the show ran out.
  Wait(0.1);
  EXPECT_TRUE(Shown("Play"));
  EXPECT_EQ(Where("Sky/Pink").y, home.y);
  Wait(30);
  EXPECT_EQ(Where("Sky/Pink").y, home.y) << "no flight of the lost show carries on";
}

}  // namespace
}  // namespace zv
