/*
 * Plays doors 221 and 223 by object path and checks what their panels then show. Door 221 wants
 * two ordered routes, 2 0 1 and then 1 0 3, and answers through lamp colours and a code. Door 223
 * has eight pegs, and what counts there is how often each one is tapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/door_panel.hpp"

// The lighthouse's buoy desk and store board on their real panels, played
// through taps on the virtual clock.
namespace zv {
namespace {

class LighthouseDoors : public test::DoorPanel {
 protected:
  void Buoys(const std::vector<int>& buoys) {
    for (int n : buoys) Tap("Desk/" + std::to_string(n));
  }
  bool Lit(const std::string& lamp) const {
    return Get<Image>("Lamps/" + lamp).color == Color::Green();
  }
};

TEST_F(LighthouseDoors, BuoyRoutesKeepTheFirstShipOnceSentAndNeverCountAWrongBuoyAsAStart) {
  struct Case {
    const char* what;
    std::vector<int> taps;
    bool firstLamp;
    bool code;
  };
  // In 2 2 0 1 the second 2 is wrong. Were it taken as a new start, 2 0 1 would complete the first
  // route and light Lamp1, so the dark lamp shows that the try begins only after it.
  const Case cases[] = {
      {"both routes", {2, 0, 1, 1, 0, 3}, true, true},
      {"a wrong buoy in the first route starts it over", {2, 0, 3, 2, 0, 1, 1, 0, 3}, true, true},
      {"the wrong buoy is not the first of a new try", {2, 2, 0, 1}, false, false},
      {"a wrong buoy in the second route keeps the first", {2, 0, 1, 1, 3, 1, 0, 3}, true, true},
      {"the second route's buoys alone do nothing", {1, 0, 3}, false, false},
  };
  for (const Case& c : cases) {
    // Opening the door again for each row keeps one row's progress out of the next.
    OpenDoor(221);
    Buoys(c.taps);
    EXPECT_EQ(Lit("Lamp1"), c.firstLamp) << c.what;
    EXPECT_EQ(Lit("Lamp2"), c.code) << c.what;
    EXPECT_EQ(Shown("Lamps/Plate/Code"), c.code) << c.what;
  }
}

TEST_F(LighthouseDoors, ASentStormLeavesTheDeskInert) {
  OpenDoor(221);
  Buoys({2, 0, 1, 1, 0, 3});
  // A wrong buoy followed by a whole first route would disturb the lamps if the desk still
  // listened.
  Buoys({3, 2, 0, 1});
  EXPECT_TRUE(Shown("Lamps/Plate/Code"));
  EXPECT_TRUE(Lit("Lamp1"));
  EXPECT_TRUE(Lit("Lamp2"));
}

TEST_F(LighthouseDoors, APegHangsEachPropInTurnAndComesRoundAfterTheFourth) {
  OpenDoor(223);
  const std::string start = Picture("Store/5");
  const char* props[] = {"room_lighthouse_lens", "room_lighthouse_rope_coil",
                         "room_lighthouse_barometer", "room_lighthouse_life_ring",
                         "room_lighthouse_lens"};
  for (const char* prop : props) {
    Tap("Store/5");
    EXPECT_EQ(Picture("Store/5"), prop);
  }
  EXPECT_NE(start, Picture("Store/5"));
}

TEST_F(LighthouseDoors, BothRoundsShowTheCodeWhichStaysWhileThePegsKeepStepping) {
  OpenDoor(223);
  const int taps[] = {4, 2, 3, 1, 4, 2, 3, 1};
  for (int i = 0; i < 8; ++i) {
    // Only the last peg's last tap completes the rounds.
    EXPECT_FALSE(Shown("Plate/Code")) << i;
    Tap("Store/" + std::to_string(i), taps[i]);
  }
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_TRUE(Tappable("Store/7"));
  // Peg 7 has had one tap, so four more take it through all the props and back to the lens.
  Tap("Store/7", 4);
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_EQ(Picture("Store/7"), "room_lighthouse_lens");
}

TEST_F(LighthouseDoors, OneRoundAloneDoesNotOpenThePlate) {
  OpenDoor(223);
  const int taps[] = {4, 2, 3, 1};
  for (int i = 0; i < 4; ++i) Tap("Store/" + std::to_string(i), taps[i]);
  EXPECT_FALSE(Shown("Plate/Code"));
}

}  // namespace
}  // namespace zv
