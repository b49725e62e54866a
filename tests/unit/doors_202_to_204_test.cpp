#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/doors/204/level_204.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/door_panel.hpp"

// The theatre's music box, wardrobe trunk and curtain call on their real
// panels, played through taps on the virtual clock.
namespace zv {
namespace {

class TheatreDoors : public test::DoorPanel {
 protected:
  // How far a gel stands from upright on screen, in (-180, 180].
  float GelTilt(int spot) const {
    const std::string s = "Bar/" + std::to_string(spot);
    float tilt = std::fmod(At(s).localRotation() + At(s + "/Gel").localRotation(), 360.0f);
    if (tilt > 180) tilt -= 360;
    if (tilt <= -180) tilt += 360;
    return tilt;
  }
};

TEST_F(TheatreDoors, ADancerTakesEachPoseInTurnAndLeavesHerPedestalBareAfterTheLast) {
  OpenDoor(202);
  for (int tap = 1; tap <= 5; ++tap) {
    Tap("Dancers/1");
    for (int pose = 1; pose <= 4; ++pose)
      EXPECT_EQ(Shown("Dancers/1/Pose" + std::to_string(pose)), pose == tap) << "tap " << tap;
  }
}

TEST_F(TheatreDoors, TheFinaleShowsTheCodeOnItsLastTapAndLocksTheDancers) {
  OpenDoor(202);
  Tap("Dancers/0", 1);
  Tap("Dancers/1", 3);
  Tap("Dancers/2", 4);
  Tap("Dancers/3", 1);
  EXPECT_FALSE(Shown("Box/Plate/Code"));
  EXPECT_TRUE(Tappable("Dancers/3"));
  Tap("Dancers/3");
  EXPECT_TRUE(Shown("Box/Plate/Code"));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Tappable("Dancers/" + std::to_string(i))) << i;
}

TEST_F(TheatreDoors, TrunkFrameAndWrappingsEachUncoverWhatTheyHide) {
  OpenDoor(203);
  EXPECT_FALSE(Visible("Trunk/Bundles/Wrap2"));
  Tap("Trunk/Clasp");
  EXPECT_EQ(Clip("Trunk"), "LidOpen");
  EXPECT_FALSE(Shown("Trunk/Clasp"));
  Wait(0.6);
  const Color before = Get<Image>("Trunk/Bundles/Wrap2").color;
  // A second tap on a cleared wrapping leaves its prop uncovered.
  Tap("Trunk/Bundles/Wrap2", 2);
  const Color after = Get<Image>("Trunk/Bundles/Wrap2").color;
  EXPECT_EQ(after.a, 0.0f);
  EXPECT_EQ(after.r, before.r);
  EXPECT_EQ(after.g, before.g);
  EXPECT_TRUE(Shown("Trunk/Bundles/Wrap2/Prop"));
  EXPECT_FALSE(Shown("Trunk/Bundles/Wrap1/Prop"));
  EXPECT_EQ(Label("Trunk/Bundles/Wrap2/Prop/Tag/Digit"), "2");
  EXPECT_FALSE(Shown("Photo/Note"));
  Tap("Photo");
  EXPECT_EQ(Clip("Photo"), "Framefall");
  Wait(1.0);
  EXPECT_TRUE(Shown("Photo/Note"));
  EXPECT_FALSE(Shown("Photo/Picture"));
}

TEST_F(TheatreDoors, TwelveTapsBringASpotBackAndItsGelStaysUprightOnEveryTurn) {
  OpenDoor(204);
  const float start = At("Bar/1").localRotation();
  for (int tap = 1; tap <= 12; ++tap) {
    Tap("Bar/1");
    EXPECT_NEAR(GelTilt(1), 0.0f, 1e-3f) << "tap " << tap;
  }
  EXPECT_NEAR(At("Bar/1").localRotation(), start, 1e-3f);
  EXPECT_EQ(Get<Level204>().counter[1], 0);
}

TEST_F(TheatreDoors, TheCurtainCallLightsTheFiguresOnItsLastTapAndKeepsTurning) {
  OpenDoor(204);
  Tap("Bar/0", 2);
  Tap("Bar/1", 7);
  Tap("Bar/2", 3);
  Tap("Bar/3", 9);
  EXPECT_EQ(Label("Bar/0/Gel/Figure"), "");
  Tap("Bar/3");
  const char* figures[] = {"0", "2", "4", "6"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Label("Bar/" + std::to_string(i) + "/Gel/Figure"), figures[i]) << i;
    EXPECT_NEAR(GelTilt(i), 0.0f, 1e-3f) << i;
  }
  // Nothing locks: a spot turned off its actor and all the way back lights
  // the same figures again.
  EXPECT_TRUE(Tappable("Bar/0"));
  Tap("Bar/0", 12);
  EXPECT_EQ(Get<Level204>().counter[0], 2);
  EXPECT_EQ(Label("Bar/2/Gel/Figure"), "4");
}

}  // namespace
}  // namespace zv
