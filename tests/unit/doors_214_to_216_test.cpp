#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/doors/214/level_214.hpp"
#include "assets/doors/214/level_new_214.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/door_panel.hpp"

// The garden's watering rota on its real panel, and its other script, the six
// tinted lamps, on a small panel of its own.
namespace zv {
namespace {

using GardenDoors = test::DoorPanel;

TEST_F(GardenDoors, TheVineFollowsEveryRightPourAndWithersOnAWrongOne) {
  OpenDoor(214);
  const Slider& vine = Get<Slider>("Vine");
  struct Case {
    std::vector<int> pots;
    float grown;
  };
  // A repeated pot counts only where the rota repeats it; a wrong pour is not
  // the first of a new run.
  const std::vector<Case> cases = {
      {{5}, 1},    {{5, 3}, 2}, {{5, 3, 3}, 3},    {{5, 3, 1}, 0},
      {{5, 5}, 0}, {{3}, 0},    {{5, 3, 3, 1}, 4},
  };
  for (const Case& c : cases) {
    Tap("Pots/2");  // a wrong pour first, so every case starts from the root
    ASSERT_EQ(vine.value, 0.0f);
    for (int pot : c.pots) Tap("Pots/" + std::to_string(pot));
    EXPECT_EQ(vine.value, c.grown) << "after " << c.pots.size() << " pours";
    EXPECT_EQ(Label("Tag/Code"), "");
  }
}

TEST_F(GardenDoors, TheRotaGrownToItsTagWritesTheCodeAndLocksThePots) {
  OpenDoor(214);
  for (int pot : {5, 3, 1}) Tap("Pots/" + std::to_string(pot));  // a false start
  for (int pot : {5, 3, 3, 1, 1}) Tap("Pots/" + std::to_string(pot));
  EXPECT_EQ(Label("Tag/Code"), "3056");
  for (int pot = 1; pot <= 5; ++pot) EXPECT_FALSE(Tappable("Pots/" + std::to_string(pot)));
}

TEST_F(GardenDoors, AVineTooShortForTheRotaNeverWritesTheCode) {
  OpenDoor(214);
  Get<Slider>("Vine").maxValue = 4;
  for (int pot : {5, 3, 3, 1, 1}) Tap("Pots/" + std::to_string(pot));
  EXPECT_EQ(Label("Tag/Code"), "");
  // The run past its end starts over rather than reading beyond the rota.
  Tap("Pots/5");
  EXPECT_EQ(Get<Level214>().count, 0);
  EXPECT_TRUE(Tappable("Pots/5"));
}

// Six lamps under one parent, each tinted through the six colours.
class TintedLamps : public test::DoorPanel {
 protected:
  void SetUp() override {
    OpenDoor(214);
    Engine& e = *engine_;
    GameObject* board = e.CreateObject("Lamps", panel_);
    script_ = board->AddComponent<LevelNew214>();
    GameObject* row = e.CreateObject("Row", board);
    for (int i = 0; i < LevelNew214::kControls; ++i) {
      GameObject* lamp = e.CreateObject(std::to_string(i), row);
      lamp->AddComponent<Image>();
      lamp->AddComponent<Button>();
      lamps_.push_back(lamp);
    }
    script_->code = Ref<Text>(e.CreateObject("Code", board)->AddComponent<Text>());
  }
  void Press(int i, int times = 1) {
    engine_->services().events().SetSelected(lamps_[static_cast<std::size_t>(i)]);
    for (int k = 0; k < times; ++k) script_->pressed();
  }
  Color Tint(int i) const {
    return lamps_[static_cast<std::size_t>(i)]->GetComponent<Image>()->color;
  }

  LevelNew214* script_ = nullptr;
  std::vector<GameObject*> lamps_;
};

TEST_F(TintedLamps, ALampRunsThroughTheSixColoursAndComesBackToWhite) {
  const std::vector<Color> expected = {Color::Green(),  Color::Red(),  Color::Magenta(),
                                       Color::Yellow(), Color::Cyan(), Color::White()};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    Press(3);
    EXPECT_EQ(Tint(3).r, expected[k].r) << "tap " << k + 1;
    EXPECT_EQ(Tint(3).g, expected[k].g) << "tap " << k + 1;
    EXPECT_EQ(Tint(3).b, expected[k].b) << "tap " << k + 1;
  }
  EXPECT_EQ(script_->count[3], 0);
}

TEST_F(TintedLamps, TheLastLampSetWritesTheCodeAndLocksTheRow) {
  // Lamp 0 stays white: the target is reached without ever tapping it.
  const int taps[] = {0, 3, 5, 4, 1, 2};
  for (int i = 1; i < LevelNew214::kControls; ++i) {
    if (i == 5) {
      EXPECT_EQ(script_->code->text, "") << "one lamp short";
    }
    Press(i, taps[i]);
  }
  EXPECT_EQ(script_->code->text, "0345");
  for (GameObject* lamp : lamps_) EXPECT_FALSE(lamp->GetComponent<Button>()->interactable);
}

TEST_F(TintedLamps, ALampOutsideTheRowIsAFaultAndChangesNothing) {
  GameObject* stray = engine_->CreateObject("6", lamps_[0]->parent());
  stray->AddComponent<Image>();
  engine_->services().events().SetSelected(stray);
  EXPECT_THROW(script_->pressed(), MissingReference);
  EXPECT_EQ(script_->count, (std::array<int, LevelNew214::kControls>{}));
}

}  // namespace
}  // namespace zv
