#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "tests/support/door_panel.hpp"

// The rocking horse and the dress form of the attic, on their real panels and
// the virtual clock.
namespace zv {
namespace {

constexpr float kCanvasPerWorld = 192;  // the screen is 10 world units high

class AtticKeepsakes : public test::DoorPanel {
 protected:
  std::string Solution(int n) const {
    return engine_->FindObjectOfType<GameplayController>()->solutions.at((n - 1) % 12);
  }
};

struct Tilt {
  const char* accel;
  float seconds;
  float minX, maxX;  // where the horse may end up, in world units
};

TEST_F(AtticKeepsakes, TheHorseRollsInWorldUnitsAndStopsAtTheLimitsOrWhenFlat) {
  const std::vector<Tilt> cases = {
      {"0 0 -1", 3, -1.41f, -1.40f},           // flat: it stays where it stands
      {"-0.5 0 -0.85", 0.5f, -1.80f, -1.76f},  // half a second: 25 steps of 0.5 g x 0.03
      {"-0.8 0 -0.6", 4, -3.03f, -3.0f},       // left: stops at -3, at most one step past
      {"0.8 0 -0.6", 8, 3.0f, 3.03f},          // right: all the way over to +3
  };
  for (const Tilt& c : cases) {
    OpenDoor(63);
    Run(std::string("accel ") + c.accel + "\nwait " + std::to_string(c.seconds) +
        "\naccel 0 0 -1\nwait 0.5");
    const float x = At("Horse").position().x / kCanvasPerWorld;
    EXPECT_GE(x, c.minX) << c.accel;
    EXPECT_LE(x, c.maxX) << c.accel;
  }
}

TEST_F(AtticKeepsakes, TheHatchOpensOnlyOnceTheHorseHasRolledOffIt) {
  OpenDoor(63);
  EXPECT_NE(Try("tap " + door_ + "Cubby/Hatch/Shut"), 0);
  Run("wait 1");
  EXPECT_FALSE(Shown("Cubby/Shoes"));
  EXPECT_TRUE(Shown("Cubby/Hatch/Shut"));

  Run("accel -0.8 0 -0.6\nwait 1.5\naccel 0 0 -1\ntap " + door_ + "Cubby/Hatch/Shut\nwait 0.8");
  EXPECT_FALSE(Shown("Cubby/Hatch/Shut"));
  EXPECT_TRUE(Shown("Cubby/Hatch/Inside"));
  EXPECT_TRUE(Shown("Cubby/Shoes"));
  // Tilting back covers the open hatch again; the shoes stay on their board.
  Run("accel 0.8 0 -0.6\nwait 0.6\naccel 0 0 -1\nwait 0.2");
  EXPECT_TRUE(Shown("Cubby/Shoes"));
  EXPECT_EQ(Solution(63), "5746");
}

TEST_F(AtticKeepsakes, ThePinsFromTopToBottomReadTheCodeOffTheTape) {
  OpenDoor(64);
  EXPECT_FALSE(Shown("Sewing/Tape"));
  Run("tap " + door_ + "Sewing/Box\nwait 1");
  ASSERT_TRUE(Shown("Sewing/Tape"));
  EXPECT_FALSE(Shown("Sewing/Box"));
  EXPECT_TRUE(Shown("Sewing/BoxOpen"));

  // Each pin on the tape points at the mark right under it.
  std::vector<std::pair<float, std::string>> pins;
  GameObject& form = At("Form");
  for (std::size_t i = 0; i < form.childCount(); ++i) {
    GameObject& pin = *form.child(i);
    GameObject& onTape = At("Sewing/Tape/Pins/" + pin.name());
    std::string digit;
    for (int m = 1; m <= 9; ++m) {
      GameObject& mark = At("Sewing/Tape/Mark" + std::to_string(m));
      if (std::abs(mark.position().x - onTape.position().x) < 20) digit += std::to_string(m);
    }
    ASSERT_EQ(digit.size(), 1u) << pin.name();
    pins.emplace_back(pin.position().y, digit);
  }
  ASSERT_EQ(pins.size(), 4u);
  std::sort(pins.begin(), pins.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 1; i < pins.size(); ++i)
    EXPECT_GT(pins[i - 1].first - pins[i].first, 60) << "pins too close in height to order";
  std::string code;
  for (const auto& p : pins) code += p.second;
  EXPECT_EQ(code, Solution(64));
}

}  // namespace
}  // namespace zv
