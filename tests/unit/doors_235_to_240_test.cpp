#include <gtest/gtest.h>

#include <array>
#include <string>

#include "assets/doors/236/level_236.hpp"
#include "assets/doors/237/level_237.hpp"
#include "assets/doors/238/level_238.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/door_panel.hpp"

// The vault's last doors on their real panels, played through taps on the
// virtual clock.
namespace zv {
namespace {

class VaultDoors : public test::DoorPanel {};

// How far apart two z angles are, either way round.
float AngleGap(float a, float b) {
  const float d = NormalizeDegrees(a - b);
  return d > 180 ? 360 - d : d;
}

Color TintOf(const GameObject& obj) {
  const Image* image = obj.GetComponent<Image>();
  return image ? image->color : Color::Clear();
}

// The sacks are weighed lightest first; a wrong sack whitens the row, and
// the wrong tap does not count as the first of a new weighing.
TEST_F(VaultDoors, AWrongSackWhitensTheRowAndIsNotTheFirstOfTheNextTry) {
  OpenDoor(236);
  Tap("Sacks/0");
  Tap("Sacks/1");
  EXPECT_EQ(TintOf(At("Sacks/1")), Color::Green());
  Tap("Sacks/3");
  EXPECT_EQ(Get<Level236>().count, 0);
  for (const char* n : {"0", "1", "2", "3", "4"})
    EXPECT_EQ(TintOf(At(std::string("Sacks/") + n)), Color::White()) << n;
  Tap("Sacks/0");  // the wrong sack started nothing: sack 0 is first again
  EXPECT_EQ(Get<Level236>().count, 1);
  for (const char* n : {"1", "2", "3"}) Tap(std::string("Sacks/") + n);
  EXPECT_FALSE(Shown("Plate/Code"));
  Tap("Sacks/4");  // the row's length is its number of sacks
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_EQ(Label("Plate/Code"), "4162");
  for (const char* n : {"0", "1", "2", "3", "4"})
    EXPECT_FALSE(Tappable(std::string("Sacks/") + n)) << n;
}

// A forgery in the count whitens the tray and starts it over; once the plank
// is down, a further tap on a genuine note is a wrong one that leaves the plank
// and the code as they are.
TEST_F(VaultDoors, AForgeryRestartsTheCountAndATapAfterTheDropLeavesThePlankDown) {
  OpenDoor(238);
  Tap("Notes/0");
  Tap("Notes/1");
  Tap("Notes/Forged20");
  EXPECT_EQ(Get<Level238>().counter, 0);
  EXPECT_EQ(TintOf(At("Notes/1")), Color::White());
  Tap("Notes/1");  // out of turn after the restart
  EXPECT_EQ(Get<Level238>().counter, 0);
  for (int n = 0; n < 6; ++n) Tap("Notes/" + std::to_string(n));
  EXPECT_EQ(Clip("Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Plate/Code"));
  Wait(1);
  EXPECT_FALSE(Shown("Plank/Board"));
  Tap("Notes/3");
  EXPECT_EQ(Get<Level238>().counter, 0);
  for (int n = 0; n < 6; ++n)
    EXPECT_EQ(TintOf(At("Notes/" + std::to_string(n))), Color::White()) << n;
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_EQ(Label("Plate/Code"), "8270");
}

// Each time-lock knob is named by its number of positions and counts its
// turns by its place on the plate.
TEST_F(VaultDoors, TimeLockKnobsTurnByTheirOwnPositionsAndWrapAfterAFullTurn) {
  OpenDoor(237);
  struct Knob {
    const char* name;
    int place;
    float turn;  // the z angle one tap adds, clockwise
  };
  const std::array<Knob, 4> knobs = {{{"3", 0, -120}, {"5", 1, -72}, {"6", 2, -60}, {"4", 3, -90}}};
  for (const Knob& k : knobs) {
    SCOPED_TRACE(k.name);
    const std::string path = std::string("Lock/") + k.name;
    const int start = Get<Level237>().counter[static_cast<std::size_t>(k.place)];
    const float before = At(path).localRotation();
    const int positions = std::stoi(k.name);
    Tap(path);
    EXPECT_NEAR(AngleGap(At(path).localRotation(), before + k.turn), 0, 1e-3);
    EXPECT_EQ(Get<Level237>().counter[static_cast<std::size_t>(k.place)], (start + 1) % positions);
    Tap(path, positions - 1);  // a full turn: back where it started
    EXPECT_EQ(Get<Level237>().counter[static_cast<std::size_t>(k.place)], start);
    EXPECT_NEAR(AngleGap(At(path).localRotation(), before), 0, 1e-2);
  }
  EXPECT_FALSE(Shown("Lock/Code"));
}

TEST_F(VaultDoors, TheTriangleStartingOnTwoIsSetByOneTapAndAllFourOnZeroShowTheCode) {
  OpenDoor(237);
  EXPECT_EQ(Get<Level237>().counter, (std::array<int, 4>{2, 1, 2, 0}));
  Tap("Lock/3");
  EXPECT_EQ(Get<Level237>().counter[0], 0);
  Tap("Lock/5", 4);
  EXPECT_FALSE(Shown("Lock/Code"));
  Tap("Lock/6", 4);
  EXPECT_TRUE(Shown("Lock/Code"));
  EXPECT_EQ(Label("Lock/Code"), "6093");
  for (const char* k : {"3", "5", "6", "4"}) EXPECT_FALSE(Tappable(std::string("Lock/") + k)) << k;
}

// A knob named 0 has no positions: it does not turn, its count only grows and
// the lock can no longer open.
TEST_F(VaultDoors, AKnobNamedZeroStaysPutAndLocksThePuzzleOut) {
  OpenDoor(237);
  At("Lock/4").SetName("0");
  const float before = At("Lock/0").localRotation();
  Tap("Lock/0", 5);
  EXPECT_FLOAT_EQ(At("Lock/0").localRotation(), before);
  EXPECT_EQ(Get<Level237>().counter[3], 5);
  Tap("Lock/3");
  Tap("Lock/5", 4);
  Tap("Lock/6", 4);
  EXPECT_FALSE(Shown("Lock/Code"));
}

}  // namespace
}  // namespace zv
