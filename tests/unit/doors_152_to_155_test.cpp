#include <gtest/gtest.h>

#include <string>

#include "levels/toolkit/world_height.hpp"
#include "tests/support/door_panel.hpp"

// The castle's portcullis, played on its real panel: the chain must not move
// until its pin is out, and then it must carry the portcullis the other way.
namespace zv {
namespace {

class CastleDoors : public test::DoorPanel {
 protected:
  float Height(const std::string& path) const { return kit::WorldHeight(At(path)); }
};

TEST_F(CastleDoors, ThePinnedChainHoldsThePortcullisUntilThePinIsPulled) {
  OpenDoor(152);
  const float shut = Height("Niche/Portcullis");
  // While the pin holds the chain, its ring cannot be taken hold of.
  EXPECT_NE(Try("drag " + door_ + "Hoist/Rope/Grip 0 -300 0.5"), 0);
  EXPECT_FLOAT_EQ(Height("Niche/Portcullis"), shut);

  Tap("Hoist/Pin");
  Wait(0.6);
  ASSERT_TRUE(Shown("Hoist/Rope/Grip"));
  EXPECT_FALSE(Shown("Hoist/Pin"));
  const float ring = Height("Hoist/Rope/Grip");
  Run("drag " + door_ + "Hoist/Rope/Grip 0 -300 0.8");
  const float pulled = ring - Height("Hoist/Rope/Grip");
  EXPECT_GT(pulled, 1.4f);  // 300 canvas units are about 1.56 world units
  EXPECT_NEAR(Height("Niche/Portcullis") - shut, pulled, 1e-3f);
  // Letting the chain up lowers the portcullis over the slate again.
  Run("drag " + door_ + "Hoist/Rope/Grip 0 200 0.5");
  EXPECT_LT(Height("Niche/Portcullis") - shut, pulled - 0.9f);
}

}  // namespace
}  // namespace zv
