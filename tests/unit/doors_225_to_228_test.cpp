#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/doors/225/level_225.hpp"
#include "assets/doors/227/level_227.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/door_panel.hpp"

// The lighthouse's oil rack, spyglass, tile panel and packing slides on their
// real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class LighthouseDoors : public test::DoorPanel {
 protected:
  // A tile's turn on screen, in [0, 360).
  float Turn(const std::string& path) const {
    float r = std::fmod(At(path).localRotation(), 360.0f);
    return r < 0 ? r + 360 : r;
  }
  std::string Drum(int k) const { return "Store/Rack/Cells/" + std::to_string(k); }
  std::string Tile(int k) const { return "Closeup/Frame/Board/" + std::to_string(k); }
};

TEST_F(LighthouseDoors, TheRackBalancesOnRowsAndColumnsAloneWhateverTheDiagonals) {
  // Every filling of the three gauged drums, with and without balanced diagonals.
  const std::vector<std::array<int, 9>> balanced = {{5, 2, 8, 4, 4, 7, 6, 9, 0},
                                                    {5, 3, 7, 5, 3, 7, 5, 9, 1},
                                                    {5, 4, 6, 6, 2, 7, 4, 9, 2},
                                                    {5, 5, 5, 7, 1, 7, 3, 9, 3},
                                                    {5, 6, 4, 8, 0, 7, 2, 9, 4}};
  for (const auto& square : balanced) EXPECT_TRUE(Level225::Balanced(square));
  EXPECT_FALSE(Level225::Balanced({5, 2, 8, 4, 4, 7, 6, 9, 1}));  // one column off

  OpenDoor(225);
  Tap("Store/Tarp");
  Wait(0.8);
  EXPECT_FALSE(Shown("Store/Tarp"));
  // An untouched drum's first tap gauges 0; past 9 the gauge comes round to 0.
  Tap(Drum(8));
  EXPECT_EQ(Label(Drum(8) + "/Gauge"), "0");
  Tap(Drum(8), 10);
  EXPECT_EQ(Label(Drum(8) + "/Gauge"), "0");
  // The diagonals of 5 2 8 / 4 4 7 / 6 9 0 hold 9 and 18, yet the rack balances.
  Tap(Drum(1), 3);
  Tap(Drum(2), 9);
  Tap(Drum(3), 5);
  EXPECT_FALSE(Shown("Plate"));
  Tap(Drum(4), 5);
  Tap(Drum(6), 7);
  EXPECT_TRUE(Shown("Plate"));
  // Nothing locks: a gauged drum steps on, and the plate stays.
  Tap(Drum(0));
  EXPECT_EQ(Label(Drum(0) + "/Gauge"), "6");
  EXPECT_TRUE(Shown("Plate"));
}

TEST_F(LighthouseDoors, TheSpyglassClearsOneBuoyAtATimeSwingingBackAtTheEnds) {
  OpenDoor(226);
  // From its rest at 25 degrees: 50, 75, 100, 125, 150 (no buoy), then back.
  const std::vector<std::string> seen = {"Spar", "Can", "Cone", "Bell", "",    "Bell",
                                         "Cone", "Can", "Spar", "",     "Spar"};
  for (std::size_t tap = 0; tap < seen.size(); ++tap) {
    Tap("Swivel");
    for (const char* buoy : {"Bell", "Cone", "Can", "Spar"})
      EXPECT_EQ(Shown(std::string("Sea/") + buoy + "/Glare"), seen[tap] != buoy)
          << "tap " << tap + 1 << ", " << buoy;
  }
}

TEST_F(LighthouseDoors, TilesTurnAQuarterAtATimeAndThePictureIsWholeOnlyWithEveryTileUpright) {
  OpenDoor(227);
  Tap("Thumb");
  Wait(0.5);
  // Four taps bring a tile back to where it started, counter and all.
  const float start = Turn(Tile(0));
  Tap(Tile(0), 4);
  EXPECT_EQ(Get<Level227>().counter[0], 0);
  EXPECT_FLOAT_EQ(Turn(Tile(0)), start);
  // All but the last tile right: no sail number yet.
  for (int k = 0; k < Level227::kTiles - 1; ++k) Tap(Tile(k), Level227::kCorrect[k]);
  Tap(Tile(24), 2);
  EXPECT_FALSE(Shown("Closeup/Frame/Sail"));
  Tap(Tile(24));
  EXPECT_TRUE(Shown("Closeup/Frame/Sail"));
  for (int k = 0; k < Level227::kTiles; ++k) EXPECT_FLOAT_EQ(Turn(Tile(k)), 0.0f) << "tile " << k;
  // Turning on keeps the number shown; setting the tile right again changes nothing.
  Tap(Tile(10), 4);
  EXPECT_TRUE(Shown("Closeup/Frame/Sail"));
  // The close-up closes and opens again on the same tiles.
  Tap("Closeup/Close");
  Wait(0.5);
  EXPECT_FALSE(Shown("Closeup"));
  Tap("Thumb");
  Wait(0.5);
  EXPECT_FLOAT_EQ(Turn(Tile(3)), 0.0f);
}

TEST_F(LighthouseDoors, PackingFromMemoryAndAnythingElseOrBrowsingUnpacksTheLot) {
  OpenDoor(228);
  const Slider& tally = Get<Slider>("Tally");
  EXPECT_FLOAT_EQ(tally.maxValue, 4);
  EXPECT_FALSE(tally.enabled());
  // Back from the first slide stays on it; on from the last stays on that one.
  Tap("Prev");
  EXPECT_EQ(Picture("Screen/Slide"), "room_lighthouse_lens");
  Tap("Next", 5);
  EXPECT_EQ(Picture("Screen/Slide"), "d228_oilcan");
  struct Case {
    std::vector<std::string> taps;
    float tally;
  };
  const std::vector<Case> cases = {
      {{"Lens", "Bell"}, 2}, {{"Lens", "Bell", "Kettle"}, 0},  // a thing on no slide unpacks all
  };
  for (const Case& c : cases) {
    for (const std::string& t : c.taps) Tap("Things/" + t);
    EXPECT_FLOAT_EQ(tally.value, c.tally) << c.taps.back();
    // A packed thing locks, so it cannot be counted twice.
    EXPECT_EQ(Tappable("Things/Lens"), c.tally == 0);
    EXPECT_FALSE(Shown("Tags"));
    Tap("Things/Anchor");  // unpack for the next case
    EXPECT_TRUE(Tappable("Things/Lens"));
  }
  Tap("Things/Lens");
  Tap("Things/Bell");
  Tap("Things/LifeRing");
  Tap("Prev");  // a look at the slides again unpacks too
  EXPECT_FLOAT_EQ(tally.value, 0);
  EXPECT_TRUE(Tappable("Things/Bell"));
  for (const char* t : {"OilCan", "LifeRing", "Bell", "Lens"}) Tap(std::string("Things/") + t);
  EXPECT_TRUE(Shown("Tags"));
  EXPECT_EQ(Label("Tags/Lens/Digit"), "8");
  // Browsing afterwards unpacks, but the tags stay up.
  Tap("Next");
  EXPECT_FLOAT_EQ(tally.value, 0);
  EXPECT_TRUE(Shown("Tags"));
}

}  // namespace
}  // namespace zv
