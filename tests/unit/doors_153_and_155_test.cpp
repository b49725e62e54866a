#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/door_panel.hpp"

// The castle's candle beam and crown coins on their real panels: the wiring of
// the scene (which candle and coin carries which number, what each shows) is
// what these doors add to the shared orders, so that is what is played here.
namespace zv {
namespace {

class CastleOrders : public test::DoorPanel {};

TEST_F(CastleOrders, TheSunCandleSnuffsTheBeamAndOnlyThePrayerOrderLightsTheTags) {
  OpenDoor(153);
  // The candles stand moon, star, sun, cross, fish; the book orders them by
  // dots star, fish, cross, moon, and the sun is not in it.
  Tap("Candles/1");
  Tap("Candles/2");
  EXPECT_TRUE(Shown("Candles/1/Flame"));
  EXPECT_TRUE(Shown("Candles/2/Flame"));
  Tap("Candles/5");
  for (int n : {1, 2, 3, 4}) {
    EXPECT_FALSE(Shown("Candles/" + std::to_string(n) + "/Flame")) << n;
    EXPECT_FALSE(Shown("Candles/" + std::to_string(n) + "/Lit")) << n;
  }
  for (int n : {1, 2, 3, 4}) Tap("Candles/" + std::to_string(n));
  const std::vector<std::pair<std::string, std::string>> tags = {
      {"4", "6"}, {"1", "2"}, {"3", "8"}, {"2", "1"}};  // left to right
  for (const auto& [candle, digit] : tags) {
    EXPECT_TRUE(Visible("Candles/" + candle + "/Lit/Tag/Digit")) << candle;
    EXPECT_EQ(Label("Candles/" + candle + "/Lit/Tag/Digit"), digit) << candle;
  }
  // The sun candle has nothing to show, lit or not.
  EXPECT_FALSE(Shown("Candles/5/Flame"));
}

TEST_F(CastleOrders, AWrongCoinTurnsEveryCoinBackAndTheReignOrderChalksTheCode) {
  OpenDoor(155);
  Tap("Board/1/Tap");
  Wait(0.3);
  Tap("Board/3/Tap");  // the arched crown before the pearls: out of turn
  EXPECT_TRUE(Shown("Board/3/Back"));
  Wait(0.3);
  for (int n : {1, 2, 3, 4}) EXPECT_FALSE(Shown("Board/" + std::to_string(n) + "/Back")) << n;
  EXPECT_EQ(Label("Slate/Code"), "");
  for (int n : {1, 2, 3, 4}) {
    Tap("Board/" + std::to_string(n) + "/Tap");
    Wait(0.3);
  }
  EXPECT_EQ(Label("Slate/Code"), "4587");
  for (int n : {1, 2, 3, 4}) {
    const std::string coin = "Board/" + std::to_string(n);
    EXPECT_TRUE(Shown(coin + "/Back")) << n;
    EXPECT_FALSE(Shown(coin + "/Tap")) << n;  // flipped for good
  }
}

}  // namespace
}  // namespace zv
