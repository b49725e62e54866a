#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/doors/215/level_215.hpp"
#include "assets/doors/216/level_216.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/door_panel.hpp"

// The butterflies on the three bushes and the four sunflowers, on their real panels.
namespace zv {
namespace {

using GardenEnd = test::DoorPanel;

TEST_F(GardenEnd, EachBushStepsItsOwnButterfliesThroughItsOwnPatterns) {
  OpenDoor(215);
  struct Case {
    std::string butterfly;
    std::size_t entry;
    std::vector<std::string> shown;  // after taps 1, 2, 3, 4
  };
  // The first tap only opens the wings; the fourth comes round to the first pattern.
  const std::vector<Case> cases = {
      {"Daisy/1", 1, {"d215_spots", "d215_stripes", "d215_rings", "d215_spots"}},
      {"Bell/0", 2, {"d215_stripes", "d215_rings", "d215_spots", "d215_stripes"}},
      {"Thistle/2", 6, {"d215_rings", "d215_spots", "d215_stripes", "d215_rings"}},
  };
  const Level215& script = Get<Level215>();
  for (const Case& c : cases) {
    EXPECT_EQ(Picture(c.butterfly), "d215_shut");
    for (std::size_t k = 0; k < c.shown.size(); ++k) {
      Tap(c.butterfly);
      EXPECT_EQ(Picture(c.butterfly), c.shown[k]) << c.butterfly << " tap " << k + 1;
    }
    EXPECT_EQ(script.count[c.entry], 0) << c.butterfly;
  }
  // Only the tapped butterflies moved.
  EXPECT_EQ(script.count, (std::array<int, 7>{-1, 0, 0, -1, -1, -1, 0}));
}

TEST_F(GardenEnd, TheSignWaitsForTheLastButterflyAndTheyKeepFlutteringAfter) {
  OpenDoor(215);
  const std::vector<std::string> butterflies = {"Daisy/0",   "Daisy/1",   "Bell/0",   "Bell/1",
                                                "Thistle/0", "Thistle/1", "Thistle/2"};
  for (const std::string& b : butterflies) {
    EXPECT_FALSE(Shown("Sign/Code")) << "before " << b;
    Tap(b, 2);
  }
  EXPECT_TRUE(Shown("Sign/Code"));
  EXPECT_EQ(Label("Sign/Code"), "6152");
  // Nothing locks: a butterfly stepped on stays free, and the sign stays.
  Tap("Thistle/2");
  EXPECT_TRUE(Tappable("Thistle/2"));
  EXPECT_TRUE(Shown("Sign/Code"));
  Tap("Thistle/2", 2);
  EXPECT_TRUE(Shown("Sign/Code"));
}

TEST_F(GardenEnd, AButterflyNumberedPastTheSevenIsAFaultAndChangesNothing) {
  OpenDoor(215);
  // A fourth on the thistle would be entry 7, past the seven butterflies.
  GameObject* stray = engine_->CreateObject("3", &At("Thistle"));
  stray->AddComponent<Image>()->picture = PictureRef{"d215_shut"};
  engine_->services().events().SetSelected(stray);
  Level215& script = Get<Level215>();
  const auto before = script.count;
  EXPECT_THROW(script.ButtonPressed3(), MissingReference);
  EXPECT_EQ(script.count, before);
  EXPECT_EQ(Picture("Thistle/3"), "d215_shut");
}

TEST_F(GardenEnd, TheSunflowersFaceTheSunAfterTwoOneThreeAndTwoTurns) {
  OpenDoor(216);
  const std::array<int, 4> turns = {2, 1, 3, 2};
  for (int i = 0; i < 4; ++i) {
    const std::string head = "Heads/" + std::to_string(i);
    EXPECT_NE(Picture(head), "d216_head_sun") << "starts turned away";
    for (int k = 0; k < turns[static_cast<std::size_t>(i)]; ++k) {
      EXPECT_FALSE(Shown("Faces"));
      Tap(head);
    }
    EXPECT_EQ(Picture(head), "d216_head_sun");
  }
  EXPECT_TRUE(Shown("Faces"));
  // A head turned on past the sun goes round the four poses and back.
  for (const char* pose : {"d216_head_down", "d216_head_left", "d216_head_back", "d216_head_sun"}) {
    Tap("Heads/0");
    EXPECT_EQ(Picture("Heads/0"), pose);
  }
  EXPECT_TRUE(Shown("Faces"));
}

}  // namespace
}  // namespace zv
