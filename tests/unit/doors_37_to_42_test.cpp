#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/042/level_42.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/save/pref_keys.hpp"
#include "tests/support/door_panel.hpp"

// The scripted doors of the workshop on their real panels, played through taps
// on the virtual clock.
namespace zv {
namespace {

class Doors37To42 : public test::DoorPanel {
 protected:
  PrefsStore& Prefs() const { return engine_->services().prefs(); }
};

// What the player's language is made of: the stored choice, if any, and the
// language the game took from the device when there is none.
struct Language {
  const char* stored;  // nullptr: the player never chose one
  const char* device;
  bool cardShows;
};

TEST_F(Doors37To42, TheJobListIsTranslatedOnATapForEveryLanguageButEnglish) {
  const std::vector<Language> cases = {
      {"EN", "FR", false},    {"FR", "EN", true},    {"SV", "SV", true},
      {nullptr, "EN", false}, {nullptr, "DE", true},
  };
  for (const Language& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "none") + " / " + c.device);
    OpenDoor(41);
    LocalizationManager::Instance(*engine_)->currentLangCode = c.device;
    if (c.stored)
      Prefs().SetString(keys::kCurrentLangCode, c.stored);
    else
      Prefs().DeleteKey(keys::kCurrentLangCode);
    EXPECT_FALSE(Shown("KeyText"));
    Tap("Note");
    EXPECT_EQ(Shown("KeyText"), c.cardShows);
  }
}

TEST_F(Doors37To42, TheCardReadsTheJobListInThePlayersLanguage) {
  OpenDoor(41);
  LocalizationManager::Instance(*engine_)->SetLanguage("FR");
  Tap("Note");
  Wait(0.2);  // a label picks up its text a moment after it shows
  EXPECT_EQ(Label("KeyText/Title"), "Liste du travail");
  const std::vector<std::string> french = {"Scie", "Marteau", "Pince", "Clé plate"};
  for (std::size_t i = 0; i < french.size(); ++i)
    EXPECT_EQ(Label("KeyText/Line" + std::to_string(i + 1)), french[i]);
  // The English note itself stays as it is: it is the picture's own clue.
  EXPECT_EQ(Label("Note/Line1"), "Saw");
}

TEST_F(Doors37To42, APartOutOfTurnShowsAMomentThenTheBoltIsEmptiedAndTheOrderStartsOver) {
  OpenDoor(42);
  Tap("Pieces/1/Tap");
  Tap("Pieces/3/Tap");  // out of turn: the nut before the spring
  EXPECT_TRUE(Shown("Pieces/3/OnBolt"));
  Wait(0.25);
  for (const char* n : {"1", "2", "3", "4"})
    EXPECT_FALSE(Shown(std::string("Pieces/") + n + "/OnBolt")) << n;
  EXPECT_EQ(engine_->Find("Canvas/Panels/Level42")->GetComponent<Level42>()->coinCounter, 1);

  // A wrong part is not the first of a new try: after 1, 2 and the washer
  // again, the spring is wrong too, and only the washer starts the order.
  for (const char* n : {"1", "2", "1", "2"}) {
    Tap(std::string("Pieces/") + n + "/Tap");
    Wait(0.25);
  }
  EXPECT_FALSE(Shown("Pieces/2/OnBolt"));
  EXPECT_EQ(engine_->Find("Canvas/Panels/Level42")->GetComponent<Level42>()->coinCounter, 1);

  for (const char* n : {"1", "2", "3", "4"}) Tap(std::string("Pieces/") + n + "/Tap");
  EXPECT_EQ(Label("Plate/Code"), "") << "the code waits for the last part's moment";
  Wait(0.25);
  EXPECT_EQ(Label("Plate/Code"), "4587");
  for (const char* n : {"1", "2", "3", "4"}) {
    EXPECT_TRUE(Shown(std::string("Pieces/") + n + "/OnBolt")) << n;
    EXPECT_FALSE(Shown(std::string("Pieces/") + n + "/Tap")) << n;
  }
}

}  // namespace
}  // namespace zv
