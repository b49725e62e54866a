#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/206/level_206.hpp"
#include "assets/doors/206/level_new_206.hpp"
#include "assets/doors/207/level_207.hpp"
#include "assets/doors/208/level_208.hpp"
#include "assets/doors/208/level_new_208.hpp"
#include "assets/doors/209/level_209.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/door_panel.hpp"

// The garden's stepping stones, paint pots, flower tags, topiary and the rest
// on their real panels, and the scripts their panels do not carry on small
// boards of their own, played through taps on the virtual clock.
namespace zv {
namespace {

class GardenDoors : public test::DoorPanel {
 protected:
  // An object of a small board built beside the door's own.
  GameObject& Make(const std::string& name, GameObject& parent) {
    return *engine_->CreateObject(name, &parent);
  }
  void Select(GameObject& control) { engine_->services().events().SetSelected(&control); }
};

TEST_F(GardenDoors, ThePathStripFollowsEveryRightStepAndEmptiesOnAWrongOne) {
  OpenDoor(206);
  const auto path = [this] { return Get<Slider>("Path").value; };
  EXPECT_FLOAT_EQ(Get<Slider>("Path").maxValue, 14.0f);
  Tap("Stones/0");
  Tap("Stones/1");
  EXPECT_FLOAT_EQ(path(), 2.0f);
  Tap("Stones/0");  // the third stone is a right one
  EXPECT_FLOAT_EQ(path(), 0.0f);
  EXPECT_EQ(Get<LevelNew206>().counter, 0);
  // The wrong step does not count as the first of a new walk: the path starts with 0.
  for (int s : LevelNew206::order) Tap("Stones/" + std::to_string(s));
  EXPECT_TRUE(Shown("Plate/Code"));
  Tap("Stones/1");  // after the walk a stray step changes nothing
  EXPECT_FLOAT_EQ(path(), 14.0f);
  EXPECT_TRUE(Shown("Plate/Code"));
}

TEST_F(GardenDoors, TheSpyglassMarksTheFirstTargetThenTheSecondAndNeverBoth) {
  OpenDoor(206);
  GameObject& stand = Make("Stand", At(""));
  for (const char* name : {"Near", "Far"}) Make("Haze", Make(name, stand));
  GameObject& scope = Make("Scope", stand);
  auto* script = stand.AddComponent<Level206>();
  script->telescope = &scope;
  const auto marked = [&](int k) {
    GameObject& target = *stand.children()[static_cast<std::size_t>(k)];
    return target.localScale().x == 3.0f && !target.children()[0]->activeSelf();
  };
  const std::vector<float> angles = {335, 25, 335, 25};
  for (std::size_t tap = 0; tap < angles.size(); ++tap) {
    script->Rotate();
    EXPECT_FLOAT_EQ(scope.rotation(), angles[tap]) << "tap " << tap + 1;
    const bool first = tap % 2 == 0;
    EXPECT_EQ(marked(0), first) << "tap " << tap + 1;
    EXPECT_EQ(marked(1), !first) << "tap " << tap + 1;
  }
}

TEST_F(GardenDoors, PotsMixInPairsEitherWayAndAStrayPotWipesEveryStake) {
  OpenDoor(207);
  Tap("Pallete/B");
  Tap("Pallete/R");  // blue then red: the plum
  EXPECT_TRUE(Shown("Pallete/0"));
  EXPECT_TRUE(Shown("Board/0"));
  Tap("Pallete/Y");
  Tap("Pallete/Y");  // the same pot twice is no mix
  EXPECT_FALSE(Shown("Pallete/0"));
  EXPECT_FALSE(Shown("Board/0"));
  EXPECT_EQ(Get<Level207>().count, 0);
  Tap("Pallete/R");
  Tap("Pallete/R");
  EXPECT_EQ(Get<Level207>().count, 0);
  Tap("Pallete/R");
  Tap("Pallete/B");
  Tap("Pallete/Y");
  Tap("Pallete/B");  // after the plum, yellow then blue: the pea pod
  EXPECT_TRUE(Shown("Board/1"));
  EXPECT_FALSE(Shown("Plate/Code"));
  Tap("Pallete/Y");
  Tap("Pallete/R");
  EXPECT_TRUE(Shown("Board/2"));
  EXPECT_TRUE(Shown("Plate/Code"));
}

TEST_F(GardenDoors, TheCircleTagSkipsSixAndTheOthersCountOneToNineAndRound) {
  OpenDoor(208);
  std::vector<std::string> circle, square;
  for (int tap = 0; tap < 9; ++tap) {
    Tap("Tags/0");
    circle.push_back(Label("Tags/0/Number"));
    Tap("Tags/1");
    square.push_back(Label("Tags/1/Number"));
  }
  EXPECT_EQ(circle, (std::vector<std::string>{"1", "2", "3", "4", "5", "7", "8", "9", "1"}));
  EXPECT_EQ(square, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  Tap("Tags/1");
  EXPECT_EQ(Label("Tags/1/Number"), "1");
  Tap("Tags/0", 4);  // 5
  Tap("Tags/1", 6);  // 7
  Tap("Tags/2", 8);
  Tap("Tags/3", 8);
  EXPECT_EQ(Label("SeedBox/Label"), "");
  Tap("Tags/3");
  EXPECT_EQ(Label("SeedBox/Label"), "3748");
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Tappable("Tags/" + std::to_string(k)));
}

// A board of fourteen cells, the tiles 0 to 12 in order around the blank (99).
struct Board {
  GameObject* root = nullptr;
  Level208* script = nullptr;
  GameObject* blank = nullptr;
};

TEST_F(GardenDoors, ASlidingBoardLocksWhenTheTilesRunInOrderWhereverTheBlankStands) {
  OpenDoor(208);
  const auto build = [this](int blankCell) {
    Board b;
    b.root = &Make("Board" + std::to_string(blankCell), At(""));
    b.script = b.root->AddComponent<Level208>();
    int tile = 0;
    for (int cell = 0; cell < 14; ++cell) {
      const bool isBlank = cell == blankCell;
      GameObject& piece = Make(isBlank ? "99" : std::to_string(tile++), *b.root);
      piece.SetPosition({static_cast<float>(cell), 0, 0});
      if (!isBlank) piece.AddComponent<Button>();
      if (isBlank) b.blank = &piece;
      b.script->pieces.push_back(&piece);
    }
    b.script->blankPos = b.blank;
    return b;
  };
  const auto tappable = [](const Board& b) {
    int count = 0;
    for (const auto& piece : b.script->pieces) {
      if (const auto* button = piece->GetComponent<Button>(); button && button->interactable)
        ++count;
    }
    return count;
  };
  const auto tap = [this](const Board& b, int tile) {
    for (const auto& piece : b.script->pieces) {
      if (piece->name() == std::to_string(tile)) Select(*piece);
    }
    b.script->SwapPositions();
  };
  for (int blankCell : {0, 6, 13}) {
    Board b = build(blankCell);
    // A neighbour of the blank and the blank change places: still in order.
    tap(b, blankCell == 0 ? 0 : blankCell - 1);
    EXPECT_EQ(tappable(b), 0) << "blank at " << blankCell;
  }
  Board b = build(13);
  tap(b, 4);  // the blank jumps to tile 4's cell, however far: 0 1 2 3 _ 5 ... 12 4
  EXPECT_EQ(b.script->pos1, 4);
  EXPECT_EQ(b.script->pos2, 13);
  EXPECT_FLOAT_EQ(b.blank->position().x, 4.0f);
  EXPECT_EQ(tappable(b), 13);
  tap(b, 4);  // and back: in order again
  EXPECT_EQ(tappable(b), 0);
}

TEST_F(GardenDoors, ABushClipsRoundItsShapesAndTheStartingOneNeverComesBack) {
  OpenDoor(209);
  EXPECT_EQ(Picture("Bushes/0"), "d209_wild");
  std::vector<std::string> shapes;
  for (int tap = 0; tap < 5; ++tap) {
    Tap("Bushes/0");
    shapes.push_back(Picture("Bushes/0"));
  }
  EXPECT_EQ(shapes, (std::vector<std::string>{"d209_ball", "d209_cone", "Asset 33_2", "Asset 33_1",
                                              "d209_ball"}));
  // With four pictures a bush runs through the first three only; the fourth
  // is a starting picture.
  Get<Level209>().images.resize(4);
  Get<Image>("Bushes/1").picture = PictureRef{"Asset 33_1"};
  shapes.clear();
  for (int tap = 0; tap < 4; ++tap) {
    Tap("Bushes/1");
    shapes.push_back(Picture("Bushes/1"));
  }
  EXPECT_EQ(shapes,
            (std::vector<std::string>{"d209_ball", "d209_cone", "Asset 33_2", "d209_ball"}));
  EXPECT_FALSE(Shown("Plate/Code"));
}

TEST_F(GardenDoors, ThePeacockAndTheRabbitLockTheBushesAndTheSackSlipsOff) {
  OpenDoor(209);
  Tap("Bushes/0", 4);  // the rabbit on the peacock's side: no match
  Tap("Bushes/1", 3);
  EXPECT_FALSE(Shown("Plate/Code"));
  EXPECT_TRUE(Shown("Sack"));
  Tap("Bushes/0", 3);  // rabbit, ball, cone, peacock
  Tap("Bushes/1", 1);  // rabbit
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_FALSE(Shown("Sack"));
  EXPECT_FALSE(Tappable("Bushes/0"));
  EXPECT_FALSE(Tappable("Bushes/1"));
}

}  // namespace
}  // namespace zv
