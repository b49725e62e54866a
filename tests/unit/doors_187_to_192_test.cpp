/*
 * Drives doors 187, 188, 190, 191 and 192 from outside: a test opens a door, taps controls by
 * their path, lets virtual time pass where a change comes with a delay, and reads back tints,
 * labels, clips and whether a control still takes taps. Only door 190's script is read directly,
 * for its rotationCounter. Progress builds up within a test, so a check often rests on what the
 * earlier taps left behind and the taps must keep their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/doors/190/level_190.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/door_panel.hpp"

// The bathhouse's stray ducks, lockers, lattice screen, dice and still pool on
// their real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class BathhouseDoors : public test::DoorPanel {
 protected:
  Color Tint(const std::string& path) const { return Get<Image>(path).color; }
};

// The strays differ only in how many zeros they have, so their names cannot come from
// std::to_string as the lockers' do.
constexpr const char* kStrays[] = {"0", "00", "000", "0000", "00000", "000000", "0000000"};

TEST_F(BathhouseDoors, SevenStraysWriteTheCodeAndAWrongCatchFlashesAndFreesThemAll) {
  OpenDoor(187);
  for (int k = 0; k < 3; ++k) Tap(std::string("Pool/") + kStrays[k]);
  EXPECT_FALSE(Tappable("Pool/00"));
  EXPECT_EQ(Tint("Pool/00"), Color::Green());
  // One wrong catch reddens the caught Pool/0 and the untouched Pool/4 alike, and a caught stray
  // stays locked until the flash is over.
  Tap("Pool/2");
  EXPECT_EQ(Tint("Pool/0"), Color::Red());
  EXPECT_EQ(Tint("Pool/4"), Color::Red());
  EXPECT_FALSE(Tappable("Pool/00"));
  Wait(0.35);
  EXPECT_EQ(Tint("Pool/00"), Color::White());
  EXPECT_TRUE(Tappable("Pool/00"));
  EXPECT_EQ(Label("Plate/Code"), "");
  // The three caught before the slip count no more: seven fresh catches are needed.
  for (int k = 0; k < 6; ++k) Tap(std::string("Pool/") + kStrays[k]);
  EXPECT_EQ(Label("Plate/Code"), "");
  Tap("Pool/0000000");
  EXPECT_EQ(Label("Plate/Code"), "7010");
  EXPECT_FALSE(Tappable("Pool/1"));
}

TEST_F(BathhouseDoors, AStrayFlashCutShortByLeavingThePanelEndsWhenItComesBack) {
  OpenDoor(187);
  Tap("Pool/0");
  Tap("Pool/1");
  GameObject& panel = At("");
  // No Wait comes after the wrong catch, so the reset has to come from the panel going off and on,
  // not from the flash running its time.
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_TRUE(Tappable("Pool/0"));
  EXPECT_EQ(Tint("Pool/1"), Color::White());
}

TEST_F(BathhouseDoors, EachRoundShutsTheLockersAndHangsItsTagAndASlipRestartsOnlyThatRound) {
  OpenDoor(188);
  for (int n : {1, 2, 5, 6}) Tap("Lockers/Locker" + std::to_string(n) + "/" + std::to_string(n));
  EXPECT_TRUE(Shown("Rounds/Card1/Tag"));
  EXPECT_FALSE(Shown("Rounds/Card2/Tag"));
  Wait(0.6);
  for (int n = 1; n <= 6; ++n)
    EXPECT_NE(Clip("Lockers/Locker" + std::to_string(n)), "LidOpen") << n;
  for (int n : {1, 4, 5, 6}) Tap("Lockers/Locker" + std::to_string(n) + "/" + std::to_string(n));
  Wait(0.6);
  // Round three slips on its fourth locker and starts again from locker 1.
  for (int n : {1, 4, 5, 3}) Tap("Lockers/Locker" + std::to_string(n) + "/" + std::to_string(n));
  Wait(0.9);
  EXPECT_EQ(Clip("Lockers/Locker1"), "Idle");
  // Round three is five long, and the slip tapped 3 where 6 was due. Only this round is played
  // again, so Card3's tag shows that the first two rounds were kept.
  for (int n : {1, 4, 5, 6, 3}) Tap("Lockers/Locker" + std::to_string(n) + "/" + std::to_string(n));
  EXPECT_TRUE(Shown("Rounds/Card3/Tag"));
  EXPECT_FALSE(Shown("Rounds/Card4/Tag"));
}

TEST_F(BathhouseDoors, FourTapsBringASlatBackToCountZeroHalfATurnFromItsStart) {
  OpenDoor(190);
  const float start = At("Screen/5").localRotation();
  Tap("Screen/5", 4);
  EXPECT_EQ(Get<Level190>().rotationCounter[5], 0);
  const float turned = At("Screen/5").localRotation() - start;
  // fmod keeps the sign of its first argument, so 360 is added and the remainder taken again: a
  // turn of -180 gives -180 + 360 = 180, and either direction passes.
  EXPECT_FLOAT_EQ(std::fmod(std::fmod(turned, 360.0f) + 360.0f, 360.0f), 180.0f);
  // Eight taps, a whole turn, are as good as none; slat 5 still needs three.
  const int taps[] = {3, 1, 3, 1, 1, 3, 1, 3};
  // Slat 5 already has four taps, so seven more make 11, which is 8 + 3. Three more would bring
  // its counter to 3 as well, but leave the slat half a turn away.
  for (int i = 0; i < 8; ++i) Tap("Screen/" + std::to_string(i), i == 5 ? 3 + 4 : taps[i]);
  EXPECT_TRUE(Shown("Light"));
  EXPECT_FALSE(Tappable("Screen/0"));
}

// square and round are numbers of taps, not faces. The square die has seven steps, six faces and a
// blank, so 11 taps are 7 + 4 and show the four again.
struct Throw {
  const char* name;
  int square, round;
  bool drops;
};

class DiceThrow : public BathhouseDoors, public ::testing::WithParamInterface<Throw> {};

TEST_P(DiceThrow, OnlyFourAndSixDropThePlank) {
  OpenDoor(191);
  Tap("Dice/0", GetParam().square);
  Tap("Dice/1", GetParam().round);
  // Comparing with drops lets one body check both outcomes: a losing throw must leave the plank
  // up, the stamp not green and the die tappable.
  EXPECT_EQ(Clip("Plank") == "PlankFall", GetParam().drops);
  EXPECT_EQ(Tint("Stamp1") == Color::Green(), GetParam().drops);
  EXPECT_EQ(Tappable("Dice/0"), !GetParam().drops);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, DiceThrow,
    ::testing::Values(Throw{"four_and_six", 4, 6, true}, Throw{"swapped", 6, 4, false},
                      // Seven taps take the square die past its six to a blank face.
                      Throw{"square_past_the_six", 7, 6, false}, Throw{"round_again", 11, 6, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BathhouseDoors, ANicheStepsThroughTheFourThingsToEmptyAndTheRightOnesDrainThePool) {
  OpenDoor(192);
  const char* things[] = {"Towel", "Bucket", "Tap", "Duck"};
  for (int k = 0; k < 4; ++k) {
    Tap("Niches/0");
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Shown(std::string("Niches/0/") + things[t]), t == k);
  }
  Tap("Niches/0");
  for (const char* t : things) EXPECT_FALSE(Shown(std::string("Niches/0/") + t));
  // The fifth tap left niche 0 empty, so three more reach the third thing. The answer is Tap,
  // Towel, Duck, Bucket, and the pool drains on the tap that completes it.
  Tap("Niches/0", 3);
  Tap("Niches/1", 1);
  Tap("Niches/2", 4);
  EXPECT_FALSE(Shown("Pool/Drained"));
  Tap("Niches/3", 2);
  EXPECT_TRUE(Shown("Pool/Drained"));
  EXPECT_FALSE(Tappable("Niches/2"));
}

}  // namespace
}  // namespace zv
