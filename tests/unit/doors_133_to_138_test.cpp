#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/doors/133/level_133.hpp"
#include "assets/doors/134/level_134.hpp"
#include "assets/doors/135/level_135.hpp"
#include "assets/doors/136/level_136.hpp"
#include "assets/doors/137/level_137.hpp"
#include "assets/doors/138/level_138.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/slider.hpp"
#include "levels/level_walkthrough.hpp"
#include "tests/support/door_panel.hpp"

// The laboratory's bottles, gel lanes, clock, switches, memory cards and
// sample rack on their real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class LaboratoryDoors : public test::DoorPanel {
 protected:
  // A slider moved by the player: it is the selected control while its
  // value-changed calls run.
  void Slide(const std::string& path, float value) {
    engine_->services().events().SetSelected(&At(path));
    Get<Slider>(path).SetValue(value);
  }
};

TEST_F(LaboratoryDoors, AWrongBottleCrossesAtOnceWipesEveryMarkHalfASecondLaterAndStartsOver) {
  OpenDoor(133);
  Tap("Shelf/8");
  Tap("Shelf/3");
  Tap("Shelf/2");  // out of turn: 5 was next
  EXPECT_TRUE(Shown("Shelf/2/Cross"));
  EXPECT_TRUE(Shown("Shelf/8/Tick"));
  EXPECT_EQ(Get<Level133>().counter, 0);
  Wait(0.4);
  EXPECT_TRUE(Shown("Shelf/3/Tick"));
  Wait(0.2);
  for (const char* n : {"8", "3", "2"}) {
    EXPECT_FALSE(Shown(std::string("Shelf/") + n + "/Tick")) << n;
    EXPECT_FALSE(Shown(std::string("Shelf/") + n + "/Cross")) << n;
  }
  for (const char* n : {"8", "3", "5", "2", "7"}) Tap(std::string("Shelf/") + n);
  EXPECT_TRUE(Shown("Shelf/5") && Shown("Shelf/7"));
  Tap("Shelf/6");
  EXPECT_FALSE(Shown("Shelf/5"));  // buttons[0] and buttons[5], the two ends
  EXPECT_FALSE(Shown("Shelf/7"));
  // With the order done there is no step left: another tap is a wrong one.
  Tap("Shelf/8");
  EXPECT_TRUE(Shown("Shelf/8/Cross"));
  EXPECT_EQ(Get<Level133>().counter, 0);
  EXPECT_TRUE(Visible("Tags/Left/Digits"));
}

TEST_F(LaboratoryDoors, LanesPlayInTurnAndTheSecondTrayComesAfterTheFirstTwo) {
  OpenDoor(134);
  Tap("Gel/1/1");  // the second lane while the first is in play: nothing
  EXPECT_FALSE(Shown("Gel/1/1/Band"));
  EXPECT_EQ(Get<Level134>().buttonCounter, 0);
  Tap("Gel/0/0");
  Tap("Gel/0/3");  // 2 was next
  EXPECT_TRUE(Shown("Gel/0/0/Band"));
  Wait(0.6);
  EXPECT_FALSE(Shown("Gel/0/0/Band"));
  for (const char* b : {"0", "2", "3"}) Tap(std::string("Gel/0/") + b);
  EXPECT_TRUE(Shown("Readout/Cell0/Digit"));
  for (const char* b : {"1", "2", "5"}) Tap(std::string("Gel/1/") + b);
  EXPECT_EQ(Get<Level134>().panelCounter, 2);
  Wait(0.4);
  EXPECT_TRUE(Shown("Gel/PlateA"));
  Wait(0.2);
  EXPECT_FALSE(Shown("Gel/PlateA"));
  EXPECT_FALSE(Shown("Gel/2"));
  Wait(1.7);
  EXPECT_FALSE(Shown("Gel/2"));
  Wait(0.2);
  EXPECT_TRUE(Shown("Gel/2"));
  EXPECT_TRUE(Shown("Gel/TagB"));
  EXPECT_TRUE(Shown("Readout/Cell1/Digit"));
}

TEST_F(LaboratoryDoors, TheClockOpensOnlyStrictlyInsideItsBoundsAndTheBarFallsOnce) {
  OpenDoor(135);
  Slide("Sliders/0", 0.98f);
  struct Case {
    float minute;
    bool opens;
  };
  for (const Case& c : {Case{295.0f / 360.0f, false}, Case{305.0f / 360.0f, false},
                        Case{0.70f, false}, Case{300.0f / 360.0f, true}}) {
    Slide("Sliders/1", c.minute);
    EXPECT_EQ(Get<Level135>().HandsSet(), c.opens) << c.minute;
  }
  Wait(0.3);
  EXPECT_EQ(Clip("Locker/Bar"), "PlankFall");
  EXPECT_TRUE(Shown("Locker/Code"));
  Wait(0.6);  // every frame still tests the time, but the fall is not restarted
  EXPECT_FALSE(Shown("Locker/Bar"));
  // Hour hand past 345 but at 360 itself reads back as 0: not set.
  Slide("Sliders/0", 1.0f);
  EXPECT_FALSE(Get<Level135>().HandsSet());
}

TEST_F(LaboratoryDoors, SwitchStatesCountOnlyOnEvenPressesAndAnEvenMismatchResets) {
  OpenDoor(136);
  // From switch 1 on: pressing switch 0 twice lands on (0, 1) at press 2.
  Tap("Switches/0", 2);
  EXPECT_EQ(Get<Level136>().numberCounter, 0);
  EXPECT_EQ(Get<Level136>().counter, 0);
  // Switch 1 first (both off, odd press, tolerated), then switch 0: (1, 0).
  Tap("Switches/1");
  Tap("Switches/0");
  EXPECT_EQ(Get<Level136>().numberCounter, 1);
  EXPECT_FLOAT_EQ(Get<Slider>("Meter").value, 1.0f);
  for (const char* s : {"0", "1", "0", "1", "0", "1"}) Tap(std::string("Switches/") + s);
  EXPECT_EQ(Get<Level136>().numberCounter, 4);
  EXPECT_EQ(Clip("Screen/Hatch"), "PlankFall");
  EXPECT_TRUE(Shown("Screen/Code"));
  // Once full, later presses neither count nor reset.
  Tap("Switches/0", 2);
  EXPECT_EQ(Get<Level136>().numberCounter, 4);
  EXPECT_FLOAT_EQ(Get<Slider>("Meter").value, 4.0f);
}

TEST_F(LaboratoryDoors, MismatchedCardsTurnBackAfterASecondAndIgnoreTapsMeanwhile) {
  OpenDoor(137);
  Tap("Cards/0");  // burst
  Tap("Cards/0");  // the same card cannot be its own pair
  EXPECT_FALSE(Get<Level137>().secondGuess);
  Tap("Cards/1");  // flame
  Tap("Cards/2");  // ignored while the pair is pending
  EXPECT_EQ(Get<Level137>().countTryGuesses, 1);
  Wait(0.3);
  EXPECT_EQ(Picture("Cards/1"), "d137_flame");
  EXPECT_EQ(Picture("Cards/2"), "d137_back");
  Wait(0.8);
  EXPECT_EQ(Clip("Cards/1"), "TurnBack");
  Wait(0.5);
  EXPECT_EQ(Picture("Cards/0"), "d137_back");
  EXPECT_FALSE(Get<Level137>().firstGuess);
  for (const auto& [a, b] : {std::pair{"0", "6"}, {"1", "7"}, {"2", "5"}, {"3", "4"}}) {
    EXPECT_FALSE(Shown("Sheet"));
    Tap(std::string("Cards/") + a);
    Tap(std::string("Cards/") + b);
    Wait(1.4);
  }
  EXPECT_TRUE(Shown("Sheet"));
  EXPECT_EQ(Get<Level137>().countCorrectGuesses, 4);
  EXPECT_FALSE(Shown("Cards/0"));
}

TEST_F(LaboratoryDoors, AnyTileSwapsWithTheDrainAndTheRackCountsSixteenOfSeventeen) {
  OpenDoor(138);
  Level138& rack = Get<Level138>();
  const int blankCell = [&] {
    for (int i = 0; i < 17; ++i)
      if (rack.pieces[static_cast<std::size_t>(i)]->name() == "999") return i;
    return -1;
  }();
  ASSERT_GE(blankCell, 0);
  // A tile far from the blank still changes places with it.
  GameObject& far = *rack.pieces[static_cast<std::size_t>((blankCell + 9) % 17)];
  const Vec3 farPlace = far.position();
  Tap("Rack/" + far.name());
  EXPECT_EQ(rack.pieces[static_cast<std::size_t>(blankCell)]->name(), far.name());
  EXPECT_EQ(At("Rack/999").position().x, farPlace.x);
  // From a fresh rack, the walkthrough's moves: the code shows on the last
  // one, with the blank the one cell (of 17) that fits no target.
  OpenDoor(138);
  const std::vector<std::string> steps = Get<LevelWalkthrough>().steps;
  ASSERT_GT(steps.size(), 2u);
  for (std::size_t k = 0; k + 2 < steps.size(); ++k) {
    EXPECT_FALSE(Shown("Note/Code")) << steps[k];
    Run(steps[k]);
  }
  EXPECT_EQ(Get<Level138>().RightCells(), 16);
  EXPECT_TRUE(Shown("Note/Code"));
}

}  // namespace
}  // namespace zv
