#include <gtest/gtest.h>

#include <string>

#include "assets/doors/211/level_211.hpp"
#include "assets/doors/211/level_new_211.hpp"
#include "assets/doors/212/level_212.hpp"
#include "assets/doors/213/level_213.hpp"
#include "assets/doors/213/level_new_213.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/event_system.hpp"
#include "tests/support/door_panel.hpp"

// The garden's flower clock, cutting garden and crop rotation on their real
// panels, played through taps on the virtual clock; the two scripts the panels
// do not carry (the picture frame and the press-and-hold covers) on small
// fixtures of their own.
namespace zv {
namespace {

class GardenDoors : public test::DoorPanel {
 protected:
  // A bare object under the panel, as a fixture's control or picture.
  GameObject& Make(const std::string& name, GameObject& parent) {
    return *engine_->CreateObject(name, &parent);
  }
  // Calls a script's operation as a tap on `control` would.
  template <class Op>
  void TapAs(GameObject& control, Op op) {
    engine_->services().events().SetSelected(&control);
    op();
  }
};

TEST_F(GardenDoors, FlowerTagsRunZeroToNineAndTheLastRightTagDropsThePlank) {
  OpenDoor(211);
  Tap("Tags/0", 10);
  EXPECT_EQ(Label("Tags/0/Hour"), "0");  // nine rounds to zero
  Tap("Tags/0", 8);
  Tap("Tags/1", 3);
  Tap("Tags/2", 2);
  EXPECT_EQ(Get<LevelNew211>().count, 3);
  EXPECT_FALSE(Shown("Plate/Code"));
  Tap("Tags/3", 5);
  Wait(0.8);
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_FALSE(Shown("Plank/Board"));
  // The tags stay free: stepping one past its hour counts it off again.
  Tap("Tags/3");
  EXPECT_EQ(Get<LevelNew211>().count, 3);
  EXPECT_TRUE(Tappable("Tags/3"));
}

TEST_F(GardenDoors, PlotsCycleThroughTheThreeFlowersAndTheTotalsShowTheCode) {
  OpenDoor(212);
  const char* cycle[] = {"new212_2", "new212_3", "new212_4", "new212_2"};
  for (const char* pic : cycle) {
    Tap("Plots/0");
    EXPECT_EQ(Picture("Plots/0"), pic);
  }
  // 12 as tulips, then the rest: tulips 12 + 18 + 5 + 13 = 48, ferns 9 + 7 + 11 = 27,
  // cornflowers 20 + 15 = 35.
  for (int i : {2, 1, 8}) Tap("Plots/" + std::to_string(i));
  for (int i : {3, 5, 7}) Tap("Plots/" + std::to_string(i), 2);
  Tap("Plots/4", 3);
  EXPECT_FALSE(Shown("Plate/Code"));  // one plot is still bare
  EXPECT_EQ(Get<Level212>().blueCount, 20);
  Tap("Plots/6", 3);
  EXPECT_EQ(Get<Level212>().redCount, 48);
  EXPECT_EQ(Get<Level212>().greenCount, 27);
  EXPECT_EQ(Get<Level212>().blueCount, 35);
  EXPECT_TRUE(Shown("Plate/Code"));
}

TEST_F(GardenDoors, BedsStartBareAndPlantTheFourCropsInTurnUntilThisYearsShows) {
  OpenDoor(213);
  EXPECT_EQ(Picture("Beds/0"), "d213_bare");
  const char* crops[] = {"d213_peas", "d213_cabbage", "d213_carrot", "d213_potato", "d213_peas"};
  for (const char* crop : crops) {
    Tap("Beds/0");
    EXPECT_EQ(Picture("Beds/0"), crop);
  }
  Tap("Beds/0");  // cabbage
  Tap("Beds/1", 3);
  Tap("Beds/2", 4);
  EXPECT_FALSE(Shown("Plate/Code"));
  Tap("Beds/3");
  EXPECT_TRUE(Shown("Plate/Code"));
}

TEST_F(GardenDoors, AFrameShowsOnlyThePictureOfTheLastControlAndIgnoresAStranger) {
  OpenDoor(211);
  GameObject& fixture = Make("FrameFixture", At(""));
  auto* script = fixture.AddComponent<Level211>();
  GameObject& frame = Make("Frame", fixture);
  for (int k = 0; k < 3; ++k) Make("Picture" + std::to_string(k), frame);
  script->frame = &frame;
  GameObject& two = Make("2", fixture);
  GameObject& nine = Make("9", fixture);
  TapAs(two, [&] { script->codeCheck(); });
  for (int k = 0; k < 3; ++k) EXPECT_EQ(frame.child(k)->activeSelf(), k == 2) << k;
  EXPECT_ANY_THROW(TapAs(nine, [&] { script->codeCheck(); }));
  EXPECT_TRUE(frame.child(2)->activeSelf());  // no picture 9: the frame stays as it was
}

TEST_F(GardenDoors, AHeldControlLosesItsCoverUntilTheFingerLifts) {
  OpenDoor(213);
  GameObject& fixture = Make("HoldFixture", At(""));
  auto* script = fixture.AddComponent<Level213>();
  GameObject& lamp = Make("Lamp", fixture);
  GameObject& cover = Make("Cover", lamp);
  TapAs(lamp, [&] { script->Press(); });
  EXPECT_FALSE(cover.activeSelf());
  TapAs(lamp, [&] { script->NotPressed(); });
  EXPECT_TRUE(cover.activeSelf());
}

}  // namespace
}  // namespace zv
