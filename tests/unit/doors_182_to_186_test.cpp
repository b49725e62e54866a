#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/185/level_185.hpp"
#include "assets/doors/186/level_186.hpp"
#include "tests/support/door_panel.hpp"

// The bathhouse's towel and soap cabinet, herb whisks and steam vents on their
// real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class BathhouseNookDoors : public test::DoorPanel {};

TEST_F(BathhouseNookDoors, TheTowelHidesTheCabinetUntilItIsLifted) {
  OpenDoor(182);
  EXPECT_NE(Try("tap " + door_ + "Nook/Cabinet"), 0) << "the towel covers the cabinet";
  Tap("Nook/Towel");
  Wait(0.8);
  EXPECT_FALSE(Shown("Nook/Towel"));
  EXPECT_FALSE(Shown("Nook/Shelf"));
  Tap("Nook/Cabinet");
  Wait(0.8);
  EXPECT_TRUE(Visible("Nook/Shelf/Heart/Digit"));
  EXPECT_FALSE(Shown("Nook/Cabinet/Doors"));
  // Putting the close look away keeps the cabinet open, and a second look works.
  Tap("Nook/Shelf");
  Wait(0.5);
  EXPECT_FALSE(Shown("Nook/Shelf"));
  EXPECT_FALSE(Shown("Nook/Towel"));
  Tap("Nook/Cabinet");
  Wait(0.8);
  EXPECT_TRUE(Shown("Nook/Shelf"));
}

// A stepping control shows its images one at a time and goes back to bare on
// the tap after its last image: five whisks on a hook, four vanes in a vent.
TEST_F(BathhouseNookDoors, AControlStepsThroughItsImagesAndBackToBare) {
  struct Case {
    int door;
    const char* control;
    std::vector<std::string> images;
  };
  const Case cases[] = {
      {185, "Hooks/2", {"Birch", "Oak", "Juniper", "Eucalyptus", "Lavender"}},
      {186, "Vents/1", {"Vane1", "Vane2", "Vane3", "Vane4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    OpenDoor(c.door);
    const int n = static_cast<int>(c.images.size());
    for (int tap = 1; tap <= n + 2; ++tap) {
      Tap(c.control);
      const int step = tap % (n + 1);
      for (int k = 0; k < n; ++k)
        EXPECT_EQ(Shown(std::string(c.control) + "/" + c.images[k]), step == k + 1)
            << "tap " << tap << ", image " << c.images[k];
    }
  }
}

TEST_F(BathhouseNookDoors, TheWhisksDropThePlankOnTheTapThatHangsTheLastOne) {
  OpenDoor(185);
  Tap("Hooks/2", 3);  // juniper where the birch belongs
  Tap("Hooks/0", 4);
  Tap("Hooks/1", 2);
  Tap("Hooks/3", 4);
  EXPECT_EQ(Clip("Plank"), "");
  Tap("Hooks/2", 4);  // on past lavender and the bare hook, round to birch
  EXPECT_EQ(Get<Level185>().count[2], 1);
  EXPECT_EQ(Clip("Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Plate/Code"));
  for (int h = 0; h < 4; ++h) EXPECT_FALSE(Tappable("Hooks/" + std::to_string(h)));
}

// The code lies on the mirror after its four clouds; clearing them must not
// take the code, nor the reflected card that comes after it.
TEST_F(BathhouseNookDoors, TheVentsClearTheFourCloudsAndLeaveTheCodeAndTheCard) {
  OpenDoor(186);
  Tap("Vents/0", 3);
  Tap("Vents/1", 2);
  Tap("Vents/2", 4);
  EXPECT_FALSE(Shown("Mirror/Code"));
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(Shown("Mirror/Cloud" + std::to_string(k)));
  Tap("Vents/3");
  EXPECT_TRUE(Shown("Mirror/Code"));
  EXPECT_TRUE(Shown("Mirror/Board"));
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Shown("Mirror/Cloud" + std::to_string(k)));
  for (int v = 0; v < 4; ++v) EXPECT_FALSE(Tappable("Vents/" + std::to_string(v)));
  EXPECT_EQ(Get<Level186>().count, Level186::kCorrectOrder);
}

}  // namespace
}  // namespace zv
