#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/doors/018/level_18.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/door_panel.hpp"

// Doors 13 to 24 on their real scene, played with taps on the virtual clock.
namespace zv {
namespace {

class Door : public test::DoorPanel {
 protected:
  std::string State(const std::string& path) const {
    return Get<Animator>(path).currentStateName();
  }
};

TEST_F(Door, PaintingSlidesAsideAndBack) {
  OpenDoor(15);
  EXPECT_FALSE(Visible("Wall Art/Note"));
  Tap("Wall Art/Cover");
  EXPECT_EQ(State("Wall Art"), "SlideLeft");
  Run("wait 0.5");
  EXPECT_TRUE(Visible("Wall Art/Note"));
  Tap("Wall Art/Back");
  EXPECT_EQ(State("Wall Art"), "Idle");
  Run("wait 0.5");
  EXPECT_FALSE(Visible("Wall Art/Note"));
  EXPECT_FALSE(Visible("Wall Art/Back"));
}

// The recipe card comes close with its close button and cannot be tapped
// again meanwhile; closed, it goes back to its pin and can be opened again.
TEST_F(Door, RecipeCardZoomsInWithItsCloseButtonAndBack) {
  OpenDoor(16);
  EXPECT_FALSE(Visible("Gather"));
  Tap("Recipe/Open");
  EXPECT_EQ(State("Recipe"), "cardZoom");
  EXPECT_TRUE(Visible("Gather"));
  Run("wait 0.5");
  EXPECT_TRUE(Visible("Recipe/Card/Front"));
  EXPECT_FALSE(Visible("Recipe/Open"));
  Tap("Gather");
  EXPECT_FALSE(Visible("Gather"));
  EXPECT_EQ(State("Recipe"), "cardZoomOut");
  Run("wait 0.5");
  EXPECT_FALSE(Visible("Recipe/Card/Front"));
  Tap("Recipe/Open");
  EXPECT_EQ(State("Recipe"), "cardZoom");
}

// The moon is button "0", the sun button "1".
TEST_F(Door, MoonAndSunOrder) {
  OpenDoor(18);
  auto& script = *At("").GetComponent<Level18>();
  const auto press = [&](const std::string& taps) {
    for (char t : taps) Tap(std::string("Buttons/") + t);
  };

  press("011");
  EXPECT_EQ(script.counter, 0);
  // A wrong tap is not the first tap of the next try: 0 then 0 leaves nothing done.
  press("00");
  EXPECT_EQ(script.counter, 0);

  press("010001");
  EXPECT_EQ(script.counter, 6);
  EXPECT_FALSE(Visible("Left Plaque/Code"));
  press("1");
  EXPECT_TRUE(Visible("Left Plaque/Code"));
  EXPECT_TRUE(Visible("Right Plaque/Code"));

  // Once complete, further taps change nothing.
  press("10");
  EXPECT_EQ(script.counter, 7);
  EXPECT_TRUE(Visible("Right Plaque/Code"));
}

TEST_F(Door, ChalkSignsCycleWithoutReturningToTheBlank) {
  OpenDoor(20);
  EXPECT_EQ(Picture("Board/Signs/Sign1"), "operator_blank");
  Tap("Board/Signs/Sign1");
  EXPECT_EQ(Picture("Board/Signs/Sign1"), "operator_0");
  Tap("Board/Signs/Sign1", 4);
  EXPECT_EQ(Picture("Board/Signs/Sign1"), "operator_4");
  Tap("Board/Signs/Sign1");
  EXPECT_EQ(Picture("Board/Signs/Sign1"), "operator_0");

  // A picture outside the list stays as it is.
  At("Board/Signs/Sign4").GetComponent<Image>()->picture.name = "tick";
  Tap("Board/Signs/Sign4");
  EXPECT_EQ(Picture("Board/Signs/Sign4"), "tick");
}

TEST_F(Door, ChalkSumSolvedOnlyByItsOneOrder) {
  OpenDoor(20);
  // + = = x: three signs right is not enough.
  Tap("Board/Signs/Sign1", 1);
  Tap("Board/Signs/Sign2", 5);
  Tap("Board/Signs/Sign3", 5);
  Tap("Board/Signs/Sign4", 3);
  EXPECT_FALSE(Visible("Board/Code"));

  Tap("Board/Signs/Sign3", 4);  // = -> + -> - -> x -> /
  EXPECT_EQ(Picture("Board/Signs/Sign3"), "operator_3");
  EXPECT_TRUE(Visible("Board/Code"));
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Tappable("Board/Signs/Sign" + std::to_string(k))) << k;
}

TEST_F(Door, TheLampThrowsTheDigitShadowsLeftToRightAndLeavesThemUp) {
  OpenDoor(19);
  for (const char* lit : {"Lighting/Shadows", "Lighting/Glow", "Lighting/Lit Shade"})
    EXPECT_FALSE(Visible(lit)) << lit;
  // Each shadow stands above the figure that throws it, in the code's order.
  const char* digits = "5917";
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    EXPECT_EQ(Picture("Lighting/Shadows/Shadow" + n), std::string("d1_shadow_") + digits[k - 1]);
    EXPECT_NEAR(At("Lighting/Shadows/Shadow" + n).position().x,
                At("Figures/Figure" + n).position().x, 0.5f);
  }

  Tap("Lamp");
  EXPECT_EQ(State("Lighting"), "LampOn");
  Run("wait 0.5");
  for (const char* lit : {"Lighting/Shadows", "Lighting/Glow", "Lighting/Lit Shade"})
    EXPECT_TRUE(Visible(lit)) << lit;
  Tap("Lamp");
  Run("wait 0.5");
  EXPECT_TRUE(Visible("Lighting/Shadows"));
}

TEST_F(Door, CratesOpenOnlyOnFiveThenOne) {
  OpenDoor(23);
  Tap("Crates/Left", 1);
  Tap("Crates/Right", 5);
  EXPECT_FALSE(Visible("Code Plaque"));  // one and five: the domino the wrong way round

  Tap("Crates/Left", 6);  // 1 -> 6 -> 1: the blank start is never shown again
  EXPECT_EQ(Picture("Crates/Left"), "box_1");
  Tap("Crates/Left", 4);
  Tap("Crates/Right", 2);  // 5 -> 6 -> 1
  EXPECT_TRUE(Visible("Code Plaque"));
  EXPECT_FALSE(Tappable("Crates/Left"));
  EXPECT_FALSE(Tappable("Crates/Right"));
}

// How far the glass stands from the angle at which its strokes join the plate's.
float GlassOffDigits(GameObject& glass) {
  const float a = glass.rotation();
  return std::min(a, 360.0f - a);
}

TEST_F(Door, OnlyASidewaysDragOnTheGlassJoinsTheDigits) {
  OpenDoor(17);
  GameObject& glass = At("Dial/Glass");
  EXPECT_NEAR(GlassOffDigits(glass), 110, 0.01);

  // Up and down, the glass stays put.
  Run("drag Canvas/Panels/Level17/Dial/Glass 0 180 0.3");
  EXPECT_NEAR(GlassOffDigits(glass), 110, 0.01);

  // Half the way, then the rest: it stays wherever the finger leaves it.
  Run("drag Canvas/Panels/Level17/Dial/Glass 275 0 0.5");
  EXPECT_NEAR(GlassOffDigits(glass), 55, 0.01);
  Run("wait 1");
  EXPECT_NEAR(GlassOffDigits(glass), 55, 0.01);
  Run("drag Canvas/Panels/Level17/Dial/Glass 275 0 0.5");
  EXPECT_NEAR(GlassOffDigits(glass), 0, 0.01);
  EXPECT_EQ(At("Dial").rotation(), 0);  // the plate's strokes never move
}

TEST_F(Door, OnlyAShakeDropsTheApplesAndTheyStayPut) {
  OpenDoor(13);
  const auto applesDown = [&] {
    std::vector<int> counts;
    for (int tree = 1; tree <= 4; ++tree) {
      int n = 0;
      for (const auto& fruit : At("Orchard/Tree" + std::to_string(tree)).children())
        n += fruit->activeSelf() ? 1 : 0;
      counts.push_back(n);
    }
    return counts;
  };
  const std::vector<int> none{0, 0, 0, 0};
  EXPECT_EQ(applesDown(), none);

  // Tilting and touching the phone are not shaking it.
  Run("accel 1.2 1.2 -0.8\nwait 0.5\ntouch 1\nwait 0.3\ntouch 0");
  EXPECT_EQ(applesDown(), none);

  Run("accel 0 3 0\nwait 0.1\naccel 0 0 -1\nwait 0.2");
  EXPECT_EQ(applesDown(), (std::vector<int>{3, 1, 4, 2}));

  // Later shakes and a finger held down leave the counts readable where they fell.
  const Vec3 before = At("Orchard/Tree3/Fruit4").position();
  Run("accel 3 0 0\nwait 0.1\naccel 0 0 -1\ntouch 1\nwait 1\ntouch 0");
  EXPECT_EQ(applesDown(), (std::vector<int>{3, 1, 4, 2}));
  EXPECT_EQ(At("Orchard/Tree3/Fruit4").position(), before);
}

}  // namespace
}  // namespace zv
