/*
 * Plays door puzzles on a virtual clock and checks the colours, labels, pictures and clips they
 * show and which controls still take taps. Tests on the door panels open a door first and then
 * reach its objects by path. Tests on the built fixture make a row of numbered controls under an
 * open panel, select one and call the script's operation directly. Puzzle state builds up within a
 * test, so later tap counts depend on the taps before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/217/level_217.hpp"
#include "assets/doors/217/level_new_217.hpp"
#include "assets/doors/218/level_new_218.hpp"
#include "assets/doors/219/level_219.hpp"
#include "assets/doors/219/level_new_219.hpp"
#include "assets/doors/220/level_220.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "tests/support/door_panel.hpp"

// The lighthouse's Morse cards, weather log, torn postcards and night lights
// on their real panels, and the other scripts of doors 217 and 219 (the word
// wheels and the lamp glasses) on small panels of their own.
namespace zv {
namespace {

// Compares exactly, alpha included, with no tolerance, so a colour caught partway through a blend
// would not count as equal.
bool Same(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class LighthouseDoors : public test::DoorPanel {
 protected:
  Color Tint(const std::string& path) const { return Get<Image>(path).color; }
};

TEST_F(LighthouseDoors, AWrongCardGoesRedAtOnceAndTheRowClearsASecondLater) {
  OpenDoor(217);
  Tap("Cards/0");
  Tap("Cards/1");
  EXPECT_TRUE(Same(Tint("Cards/1"), Color::Green()));
  Tap("Cards/4");  // out of turn
  EXPECT_TRUE(Same(Tint("Cards/4"), Color::Red()));
  EXPECT_TRUE(Same(Tint("Cards/0"), Color::Green())) << "the row clears only after the pause";
  Wait(0.5);
  EXPECT_TRUE(Same(Tint("Cards/4"), Color::Red()));
  // Together with the half second before, this makes 1.1 seconds, just past the pause.
  Wait(0.6);
  for (int k = 0; k < Level217::kCards; ++k)
    EXPECT_TRUE(Same(Tint("Cards/" + std::to_string(k)), Color::White())) << "card " << k;
  EXPECT_EQ(Get<Level217>().count, 0);
}

TEST_F(LighthouseDoors, ACorrectCardWithinTheSecondKeepsTheRowAndTheFullNameWritesTheCode) {
  OpenDoor(217);
  Tap("Cards/3");  // wrong: the order starts over, and card 0 is still first
  Tap("Cards/0");
  // Long enough for the clear set off by card 3 to fall due while card 0 is already green.
  Wait(1.2);
  EXPECT_TRUE(Same(Tint("Cards/0"), Color::Green())) << "a started row is not cleared";
  EXPECT_TRUE(Same(Tint("Cards/3"), Color::Red()));
  // Starts at 1 because card 0 was accepted above; tapping it again here would be out of turn.
  for (int k = 1; k < Level217::kCards; ++k) Tap("Cards/" + std::to_string(k));
  EXPECT_EQ(Label("Slate/Code"), "4\n5\n8\n2");
  EXPECT_TRUE(Same(Get<Text>("Slate/Code").color, Color::Green()));
  for (int k = 0; k < Level217::kCards; ++k)
    EXPECT_FALSE(Tappable("Cards/" + std::to_string(k))) << "card " << k;
  // Waits out the pause once more, to show that nothing wipes the finished row later.
  Wait(1.2);
  EXPECT_TRUE(Same(Tint("Cards/5"), Color::Green()));
}

TEST_F(LighthouseDoors, ALogCounterShowsNoughtFirstAndComesRoundAfterNine) {
  OpenDoor(218);
  EXPECT_EQ(Label("Log/3/Figure"), "");
  Tap("Log/3");
  EXPECT_EQ(Label("Log/3/Figure"), "0");
  Tap("Log/3", 9);
  EXPECT_EQ(Label("Log/3/Figure"), "9");
  Tap("Log/3");
  EXPECT_EQ(Label("Log/3/Figure"), "0");
  // The first tap shows 0, so a counter shows one less than its taps. This twelfth tap brings
  // counter 3 to 1, and five taps bring each of the others to 4.
  Tap("Log/3");
  Tap("Log/0", 5);
  Tap("Log/1", 5);
  EXPECT_FALSE(Shown("Plate/Code"));
  Tap("Log/2", 5);
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_EQ(Clip("Plank"), kit::kPlankFall);
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Tappable("Log/" + std::to_string(k)));
}

TEST_F(LighthouseDoors, HalvesThatAddUpToSixteenMatchAndAPairCountsOnce) {
  OpenDoor(219);
  auto& cards = Get<Level219>();
  // Writes the picture names straight onto a button's two halves instead of tapping. The script
  // picks the change up only as the clock runs, hence the short wait after each change.
  const auto set = [&](int i, int left, int right) {
    Get<Image>("Cards/" + std::to_string(i)).picture.name = "d219_" + std::to_string(left);
    Get<Image>("Cards/" + std::to_string(i) + "/Pinned").picture.name =
        "d219_" + std::to_string(right);
  };
  struct Case {
    int left, right, held;
  };
  // A pair is held under its smaller half, whichever side that is on: 7 + 9 and 9 + 7 both give 7.
  // 6 + 9 makes 15, so nothing is held.
  for (const Case c : {Case{7, 9, 7}, Case{9, 7, 7}, Case{8, 8, 8}, Case{6, 9, Level219::kNone}}) {
    set(0, c.left, c.right);
    Wait(0.05);
    EXPECT_EQ(cards.correctPieces[0], c.held) << c.left << " + " << c.right;
    EXPECT_EQ(Shown("Cards/0/Mark"), c.held != Level219::kNone);
  }
  // Every button on a pair, but two of them on the same one: no code.
  for (int i = 0; i < 8; ++i) set(i, i, 16 - i);
  set(7, 6, 10);
  // Buttons 0 to 6 now hold pairs 0 to 6. Button 7 shows 6 + 10 as well, which button 6 already
  // holds, so it gets no mark and pair 7 + 9 is missing.
  Wait(0.05);
  EXPECT_EQ(cards.correctPieces[6], 6);
  EXPECT_EQ(cards.correctPieces[7], Level219::kNone);
  EXPECT_FALSE(Shown("Cards/7/Mark"));
  EXPECT_EQ(Label("Card/Code"), "");
  // A button turned off its pair onto one another holds does not keep the old one.
  set(7, 7, 9);
  set(5, 6, 10);
  // Button 7 is now right, but button 5 has left 5 + 11 for button 6's pair, so one button is
  // still without a match.
  Wait(0.05);
  EXPECT_EQ(cards.correctPieces[5], Level219::kNone);
  EXPECT_EQ(Label("Card/Code"), "");
  set(5, 5, 11);
  // With 5 + 11 back on button 5, the eight buttons hold eight different pairs, 0 to 7.
  Wait(0.05);
  EXPECT_EQ(Label("Card/Code"), "3056");
}

TEST_F(LighthouseDoors, AHalfTurnsThroughTheLeftHalvesAndRoundAgain) {
  OpenDoor(219);
  EXPECT_EQ(Picture("Cards/0"), "d219_5");
  Tap("Cards/0", 2);
  EXPECT_EQ(Picture("Cards/0"), "d219_7");
  Tap("Cards/0");
  EXPECT_EQ(Picture("Cards/0"), "d219_0");
  // The number comes from the picture's name and may have two digits; a name without one throws.
  EXPECT_EQ(Level219::HalfNumber("d219_16"), 16);
  EXPECT_THROW(Level219::HalfNumber("d219_card"), kit::NotANumber);
}

TEST_F(LighthouseDoors, ANightCounterRunsOneToTenAndTheLightsGroupsShowTheCode) {
  OpenDoor(220);
  Tap("Counters/0");
  EXPECT_EQ(Label("Counters/0/Figure"), "1");
  Tap("Counters/0", 10);
  EXPECT_EQ(Label("Counters/0/Figure"), "1") << "the eleventh tap comes round to 1";
  // Eleven taps have left this counter at 1, so two more make 3. The others start untouched, so
  // their taps equal their figures: 5, 7 and 10, the last being the highest before the wrap.
  Tap("Counters/0", 2);
  Tap("Counters/1", 5);
  Tap("Counters/2", 7);
  EXPECT_FALSE(Shown("Plate/Digits/D0"));
  Tap("Counters/3", 10);
  for (int j = 0; j < 4; ++j) EXPECT_TRUE(Shown("Plate/Digits/D" + std::to_string(j)));
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Tappable("Counters/" + std::to_string(k)));
}

// A small panel of numbered controls for the scripts the real panels do not carry.
class FixturePanel : public test::DoorPanel {
 protected:
  // Opens a door only to have a live panel to hang the fixture on. Controls are named by their
  // index, and the script must have a `code` member that takes a text reference. Call it once per
  // test, because `controls_` is added to and not cleared.
  template <class Script>
  Script* Build(int controls, bool labelled) {
    OpenDoor(217);
    Engine& e = *engine_;
    GameObject* board = e.CreateObject("Fixture", panel_);
    auto* script = board->AddComponent<Script>();
    row_ = e.CreateObject("Row", board);
    for (int i = 0; i < controls; ++i) {
      GameObject* c = e.CreateObject(std::to_string(i), row_);
      c->AddComponent<Image>();
      c->AddComponent<Button>();
      if (labelled) e.CreateObject("Label", c)->AddComponent<Text>();
      controls_.push_back(c);
    }
    code_ = e.CreateObject("Code", board)->AddComponent<Text>();
    script->code = Ref<Text>(code_);
    return script;
  }
  // The selection tells the script which control was pressed. It stays in place, so one call
  // serves a whole run of presses.
  void Select(int i) {
    engine_->services().events().SetSelected(controls_[static_cast<std::size_t>(i)]);
  }
  // Works only on a fixture built with `labelled` set, since otherwise a control has no child to
  // read.
  std::string LabelOf(int i) {
    return controls_[static_cast<std::size_t>(i)]->children()[0]->GetComponent<Text>()->text;
  }

  GameObject* row_ = nullptr;
  std::vector<GameObject*> controls_;
  Text* code_ = nullptr;
};

TEST_F(FixturePanel, TheWordWheelsStartBlankTurnRoundAndLockOnTheirWords) {
  auto* wheels = Build<LevelNew217>(LevelNew217::kWheels, true);
  wheels->strings = {"N", "E", "S", "W"};
  const auto press = [&](int i, int times) {
    Select(i);
    for (int k = 0; k < times; ++k) wheels->pressed();
  };
  press(1, 1);
  EXPECT_EQ(LabelOf(1), "N");
  press(1, 3);
  EXPECT_EQ(LabelOf(1), "W");
  press(1, 1);
  EXPECT_EQ(LabelOf(1), "N") << "past the last word the wheel comes back to the first";
  // Wheel 1 is back on N after five presses, so three more put it on W. The wheels from 0 to 4 end
  // on N, W, N, S, W.
  press(1, 3);
  press(0, 1);
  press(2, 1);
  press(3, 3);
  EXPECT_EQ(code_->text, "");
  press(4, 4);
  EXPECT_EQ(code_->text, "2840");
  for (GameObject* c : controls_) EXPECT_FALSE(c->GetComponent<Button>()->interactable);
}

TEST_F(FixturePanel, TheLampGlassesTurnThroughFiveColoursAndKeepTurningAfterTheCode) {
  auto* glasses = Build<LevelNew219>(LevelNew219::kGlasses, false);
  const auto press = [&](int i, int times) {
    Select(i);
    for (int k = 0; k < times; ++k) glasses->pressed();
  };
  const Color cycle[] = {Color::Green(), Color::Red(), Color::Yellow(), Color::Cyan(),
                         Color::White()};
  // Five presses take glass 6 full circle, so the loop below can press it its target number of
  // times like the untouched glasses.
  for (const Color c : cycle) {
    press(6, 1);
    EXPECT_TRUE(Same(controls_[6]->GetComponent<Image>()->color, c));
  }
  for (int i = 0; i < LevelNew219::kGlasses; ++i)
    press(i, LevelNew219::kTarget[static_cast<std::size_t>(i)]);
  EXPECT_EQ(code_->text, "9305");
  // Moves glass 0 one step past its target: the code stays written, yet the count still goes up.
  press(0, 1);
  EXPECT_EQ(code_->text, "9305");
  EXPECT_EQ(glasses->count[0], 4);
}

}  // namespace
}  // namespace zv
