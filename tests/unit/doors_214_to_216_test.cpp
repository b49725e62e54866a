#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/doors/214/level_214.hpp"
#include "assets/doors/214/level_new_214.hpp"
#include "assets/doors/215/level_215.hpp"
#include "assets/doors/216/level_216.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/door_panel.hpp"

// The garden's watering rota on its real panel; its other script, the six
// tinted lamps, and the butterflies' and sunflowers' scripts on small panels
// of their own.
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

// Picture buttons under one parent, named from 0, stepped by a script's operation.
class PictureButtons : public test::DoorPanel {
 protected:
  template <class Script>
  Script* Build(int buttons) {
    OpenDoor(214);
    board_ = engine_->CreateObject("Board", panel_);
    auto* script = board_->AddComponent<Script>();
    for (int i = 0; i < buttons; ++i) {
      GameObject* b = engine_->CreateObject(std::to_string(i), board_);
      b->AddComponent<Image>();
      buttons_.push_back(b);
    }
    code_ = engine_->CreateObject("Code", board_);
    code_->SetActive(false);
    script->code = Ref<GameObject>(code_);
    return script;
  }
  void Select(int i) {
    engine_->services().events().SetSelected(buttons_[static_cast<std::size_t>(i)]);
  }
  std::string Shows(int i) const {
    return buttons_[static_cast<std::size_t>(i)]->GetComponent<Image>()->picture.name;
  }
  static std::vector<PictureRef> Pictures(const std::string& stem, int n) {
    std::vector<PictureRef> out;
    for (int k = 0; k < n; ++k) out.push_back(PictureRef{stem + std::to_string(k)});
    return out;
  }

  GameObject* board_ = nullptr;
  GameObject* code_ = nullptr;
  std::vector<GameObject*> buttons_;
};

TEST_F(PictureButtons, EachBushStepsItsOwnEntriesWithItsOwnPatterns) {
  auto* s = Build<Level215>(3);
  s->sprite1 = Pictures("a", 3);
  s->sprite2 = Pictures("b", 3);
  s->sprite3 = Pictures("c", 3);
  Select(1);
  s->ButtonPressed1();
  EXPECT_EQ(Shows(1), "a0");
  s->ButtonPressed2();  // the same button name, the second bush: entry 3
  EXPECT_EQ(Shows(1), "b0");
  EXPECT_EQ(s->count, (std::array<int, 7>{-1, 0, -1, 0, -1, -1, -1}));
  Select(2);
  for (const char* expected : {"c0", "c1", "c2", "c0"}) {
    s->ButtonPressed3();
    EXPECT_EQ(Shows(2), expected);
  }
  EXPECT_EQ(s->count[6], 0);
  // The third bush's button 3 would be entry 7, which does not exist.
  GameObject* stray = engine_->CreateObject("3", board_);
  stray->AddComponent<Image>();
  engine_->services().events().SetSelected(stray);
  const auto before = s->count;
  EXPECT_THROW(s->ButtonPressed3(), MissingReference);
  EXPECT_EQ(s->count, before);
}

TEST_F(PictureButtons, EveryButterflyOnItsSecondPatternShowsTheCodeAndTheyKeepStepping) {
  auto* s = Build<Level215>(3);
  s->sprite1 = Pictures("a", 3);
  s->sprite2 = Pictures("b", 3);
  s->sprite3 = Pictures("c", 3);
  for (int i = 0; i < 2; ++i) {
    Select(i);
    s->ButtonPressed1();
    s->ButtonPressed1();
    s->ButtonPressed2();
    s->ButtonPressed2();
  }
  for (int i = 0; i < 3; ++i) {
    Select(i);
    s->ButtonPressed3();
    if (i < 2) s->ButtonPressed3();
  }
  EXPECT_FALSE(code_->activeSelf()) << "one butterfly short";
  Select(2);
  s->ButtonPressed3();
  EXPECT_TRUE(code_->activeSelf());
  s->ButtonPressed3();  // nothing locks: the butterflies go on changing
  EXPECT_EQ(s->count[6], 2);
}

TEST_F(PictureButtons, TheSunflowersComeRoundToTheSunInTwoOneThreeAndTwoTurns) {
  auto* s = Build<Level216>(4);
  s->sprites = Pictures("s", 4);
  const int turns[] = {2, 1, 3, 2};
  for (int i = 0; i < 4; ++i) {
    Select(i);
    for (int k = 0; k < turns[i]; ++k) {
      EXPECT_FALSE(code_->activeSelf());
      s->ButtonPressed();
    }
    EXPECT_EQ(Shows(i), "s0");
  }
  EXPECT_TRUE(code_->activeSelf());
  Select(0);
  s->ButtonPressed();
  EXPECT_EQ(Shows(0), "s1");
}

}  // namespace
}  // namespace zv
