#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/ui/graphic.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "tests/support/door_panel.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

// The museum's back-room doors built from the toolkit alone, on their real
// panels, played on the virtual clock.
namespace zv {
namespace {

class BackRoomDoors : public test::DoorPanel {
 protected:
  std::string Solution() const {
    const auto& c = *GameplayController::instance;
    return c.solutions[static_cast<std::size_t>(c.scenePanelNumber)];
  }
};

std::string Monitor(int i) {
  return "Props/Monitors/Monitor" + std::to_string(i);
}

// The screens stay dark until the lever is thrown, whether or not the log was
// read first; the lever works once and the log opens and closes over them.
TEST_F(BackRoomDoors, SecurityMonitorsLightOnlyFromTheLever) {
  OpenDoor(104);
  Tap("Props/Log");
  Wait(0.5);
  EXPECT_TRUE(Shown("View/Card"));
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Shown(Monitor(i) + "/Screen")) << i;
  Tap("View/Close");
  Wait(0.5);
  EXPECT_FALSE(Shown("View/Card"));

  Tap("Props/Switch/Tap");
  Wait(1.3);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Shown(Monitor(i) + "/Screen")) << i;
  EXPECT_TRUE(Shown("Props/Switch/On"));
  EXPECT_FALSE(Shown("Props/Switch/Off"));
  EXPECT_FALSE(Shown("Props/Switch/Tap")) << "the lever is not thrown twice";

  Tap("Props/Log");
  Wait(0.5);
  EXPECT_TRUE(Shown("View/Card"));
  EXPECT_TRUE(Shown(Monitor(2) + "/Screen"));
}

// What the player reads, exhibit by exhibit down the log and found on the
// screens by its picture, is the code the door opens with.
TEST_F(BackRoomDoors, GuardsRoundThroughTheCamerasSpellsTheCode) {
  OpenDoor(104);
  std::string code;
  for (int row = 1; row <= 4; ++row) {
    std::string exhibit = Picture("View/Card/Entry" + std::to_string(row) + "/Exhibit");
    exhibit.replace(0, std::string("d104_log_").size(), "d104_cam_");
    int found = 0;
    for (int i = 1; i <= 4; ++i) {
      if (Picture(Monitor(i) + "/Screen/Camera") != exhibit) continue;
      ++found;
      code += Label(Monitor(i) + "/Screen/Digit");
    }
    EXPECT_EQ(found, 1) << exhibit << " must be on exactly one screen";
  }
  EXPECT_EQ(code, Solution());
}

// The swab only rises from the opened jar, and the varnish stays until the
// swab has wiped every band of it; the jar opens once.
TEST_F(BackRoomDoors, VarnishComesOffOnlyWithTheSwabFromTheJar) {
  OpenDoor(107);
  const std::string bands[] = {"Props/Varnish/Grime1", "Props/Varnish/Grime2",
                               "Props/Varnish/Grime3"};
  EXPECT_FALSE(Shown("Props/Swab"));
  for (const auto& band : bands) EXPECT_TRUE(Shown(band)) << band;

  Tap("Props/Jar/Tap");
  Wait(1.0);
  EXPECT_TRUE(Shown("Props/Swab/Tap"));
  EXPECT_FALSE(Shown("Props/Jar/Tap")) << "the lid is off for good";
  for (const auto& band : bands) EXPECT_TRUE(Shown(band)) << "opening the jar cleans nothing";

  Tap("Props/Swab/Tap");
  EXPECT_FALSE(Shown("Props/Swab/Tap")) << "the swab is not started twice";
  Wait(2.6);
  for (const auto& band : bands) EXPECT_FALSE(Shown(band)) << band;
  EXPECT_FALSE(Shown("Props/Swab"));
}

}  // namespace
}  // namespace zv
