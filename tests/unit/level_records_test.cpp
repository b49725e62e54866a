/*
 * Follows the level texts from their authoring sources to the running game. The first tests give
 * small XML, message and JSON strings to the parsers; the next rebuilds the shipped sets from
 * their sources and compares them. The LevelRecords fixture then boots the game with a chosen
 * device language and reads through LevelReader, where the order map picks the record and the
 * language picks the set. Starts within one test share a data folder, so what one stores affects
 * the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/platform/launch_settings.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/level_authoring.hpp"
#include "gameplay/level_reader.hpp"
#include "gameplay/level_text.hpp"
#include "shell/game_components.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/random_level.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// Binary mode keeps line ends and UTF-8 bytes as they are. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The marker counts only at the very start of a line, and more text may follow it, as "below" does
// in the first case. A leading space makes the line an ordinary message, and so does coming
// second. Blank lines and carriage returns are kept, but the final newline adds no message.
TEST(LevelAuthoring, MessagesSplitAtTheFirstMarkerLine) {
  const struct {
    const char* text;
    std::vector<std::string> with, without;
  } cases[] = {
      {"Great!\nNice one\nwithout hint messages added below\nOn your own!",
       {"Great!", "Nice one"},
       {"On your own!"}},
      {"a\nb\nc\n", {"a", "b", "c"}, {}},
      {"a\r\n\nwithout hint messages added\nwithout hint messages added\nz\n",
       {"a\r", ""},
       {"without hint messages added", "z"}},
      {" without hint messages added\nx", {" without hint messages added", "x"}, {}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto lists = SplitMessages(c.text, "test");
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->withHintMessages, c.with);
    EXPECT_EQ(lists->withoutHintMessages, c.without);
  }
  // The byte C3 opens a two-byte UTF-8 sequence that "(" cannot complete, so the whole text is
  // refused, including its good first line.
  EXPECT_EQ(SplitMessages("ok\n\xc3(bad", "test"), std::nullopt);
}

TEST(LevelAuthoring, RecordsKeepTheirStoredEscapesAndDisplaysCleanThem) {
  // Fields are taken by position, not by tag name, which is why a, b, c and d work as well. The
  // level with three fields is dropped, the fifth field of the next is ignored, and a Level nested
  // inside Other is not counted, so two records remain.
  const auto records = ReadLevelRecords(R"(<?xml version="1.0"?>
    <Resources>
      <Level><N>1</N><H>Look up\nthen down</H><A>Code &lt;3 &amp; &gt;1</A><M>Next</M></Level>
      <Level><N>2</N><H>only</H><A>three</A></Level>
      <Level><a>3</a><!-- a note --><b>h <i>x</i></b><c></c><d>m</d><e>extra</e></Level>
      <Other><Level><N>9</N><H/><A/><M/></Level></Other>
    </Resources>)",
                                        "test");
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  const LevelRecord& first = (*records)[0];
  EXPECT_EQ(first.levelNo, "1");
  // Still a backslash and an n here; CleanLevelText turns the pair into a line break.
  EXPECT_EQ(first.hint, "Look up\\nthen down");
  EXPECT_EQ(first.answer, "Code &lt;3 &amp; &gt;1");
  EXPECT_EQ(CleanLevelText(first.hint), "Look up\nthen down");
  // Cleaning decodes the two angle brackets but leaves the ampersand's escape as it is.
  EXPECT_EQ(CleanLevelText(first.answer), "Code <3 &amp; >1");
  const LevelRecord& third = (*records)[1];
  EXPECT_EQ(third.levelNo, "3");
  EXPECT_EQ(third.hint, "h <i>x</i>");
  // An empty element still holds its place, so the message after it does not slip into the answer.
  EXPECT_EQ(third.answer, "");
  EXPECT_EQ(third.message, "m");
}

TEST(LevelAuthoring, HostileSourcesGiveNoSet) {
  for (const char* xml : {"<Resources><Level>", "", "<a></b>", "<Resources>\xff</Resources>"}) {
    SCOPED_TRACE(xml);
    EXPECT_EQ(ReadLevelRecords(xml, "test"), std::nullopt);
    // The message text is valid here, so the failure has to come from the XML.
    EXPECT_EQ(GenerateLevelInfo(xml, "a\n", "EN"), std::nullopt);
  }
}

TEST(LevelInfoFormat, WrittenSetsReadBackAndDamagedOnesAreRefused) {
  // The values include a backslash, a quote, a two-byte letter and empty strings, which must
  // survive being written as JSON and read back.
  const LevelInfo info{
      {{"1", "h\\n\"q\"", "a &lt;", "m"}, {"2", "", "", ""}}, {"with", ""}, {"without \xc3\xa9"}};
  EXPECT_EQ(ParseLevelInfo(WriteLevelInfo(info), "test"), info);
  // One wrong piece refuses the whole set: no format name, missing lists, a levelNo that is a
  // number, or a message that is one.
  for (const char* json :
       {"", "[]", "{\"format\":\"zorvane-level-info/1\"}",
        "{\"allLevels\":[],\"withHintMessages\":[],"
        "\"withoutHintMessages\":[]}",
        "{\"format\":\"zorvane-level-info/1\",\"allLevels\":[{\"levelNo\":1,\"hint\":\"\","
        "\"answer\":\"\",\"message\":\"\"}],\"withHintMessages\":[],\"withoutHintMessages\":[]}",
        "{\"format\":\"zorvane-level-info/1\",\"allLevels\":[],\"withHintMessages\":[3],"
        "\"withoutHintMessages\":[]}"}) {
    SCOPED_TRACE(json);
    EXPECT_EQ(ParseLevelInfo(json, "test"), std::nullopt);
  }
}

TEST(ShippedLevelSets, AreTheAuthoringStepsOutputWithEveryLevelAndBothLists) {
  const auto src = test::assetsDir() / "levels_src";
  const auto out = test::assetsDir() / "resources/Localization";
  for (const std::string code : {"EN", "FR", "IT", "DE", "ES", "SV"}) {
    SCOPED_TRACE(code);
    const auto built = GenerateLevelInfo(ReadFile(src / ("HintAnswer-" + code + ".xml")),
                                         ReadFile(src / ("messages-" + code + ".txt")), code);
    ASSERT_TRUE(built);
    const auto shipped = ParseLevelInfo(ReadFile(out / ("HintsAnswers-" + code + ".json")), code);
    ASSERT_TRUE(shipped);
    // Fails when a source is edited but its JSON is not generated again, or the other way round.
    EXPECT_EQ(*shipped, *built);
    ASSERT_EQ(shipped->allLevels.size(), 240u);
    for (int i = 0; i < 240; ++i) {
      // The record at index i must be level i + 1, because the game looks records up by index.
      EXPECT_EQ(shipped->allLevels[i].levelNo, std::to_string(i + 1));
      EXPECT_FALSE(shipped->allLevels[i].hint.empty());
      EXPECT_FALSE(shipped->allLevels[i].answer.empty());
    }
    EXPECT_FALSE(shipped->withHintMessages.empty());
    EXPECT_FALSE(shipped->withoutHintMessages.empty());
    for (const auto& m : shipped->withHintMessages) EXPECT_FALSE(m.empty());
    for (const auto& m : shipped->withoutHintMessages) EXPECT_FALSE(m.empty());
  }
}

// The game from its first start on the real assets, with a device language.
class LevelRecords : public ::testing::Test {
 protected:
  LevelRecords() {
    RegisterEngineComponents(registry_);
    RegisterGameComponents(registry_);
  }
  void Start(const std::string& locale, const std::filesystem::path& assets = test::assetsDir()) {
    // The old engine has to go before the new one opens the same data folder; the assignment below
    // alone would build the new one first.
    engine_.reset();
    EngineConfig config;
    config.assetsDir = assets;
    config.dataDir = dir_.path();
    config.headless = true;
    config.seed = 7;
    engine_ = std::make_unique<Engine>(config, registry_);
    auto launch = std::make_shared<LaunchSettings>();
    launch->language = locale;
    // Provided before Boot so that the first scene already starts in this language.
    engine_->services().Provide(launch);
    engine_->Boot();
    Wait(1.6);
  }
  // Steps by a fixed sixtieth of a second, about 96 frames for 1.6, so the game time that passes
  // does not depend on the machine.
  void Wait(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) engine_->Step(1.0 / 60);
  }
  // Looked up on each call because loading a scene brings a new reader. It dereferences the
  // result, so the current scene must have one.
  LevelReader& Reader() { return *LevelReader::Instance(*engine_); }

  // Declared before the engine so that the engine is destroyed first, while the registry and the
  // folder are still there.
  ComponentRegistry registry_;
  test::TempDir dir_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(LevelRecords, TheLevelScreenReadsThePlayedLevelsRecordInTheCurrentLanguage) {
  Start("it_IT");
  ASSERT_EQ(engine_->activeScene().name(), "Gameplay0");
  const LevelRecord& shown = GameplayController::instance->GetCurrentLevel();
  EXPECT_EQ(shown.levelNo, "1");
  EXPECT_EQ(shown.hint, "C'è qualcosa appuntato al muro accanto alla porta.");
}

TEST_F(LevelRecords, TheOrderMapChoosesTheRecordAndItsPredecessor) {
  Start("en_US");
  RandomLevel::randomLevelOrder[12] = 17;
  SelectLevel::selectedLevel = 12;
  EXPECT_EQ(Reader().ReadLevel()->levelNo, "18");
  EXPECT_EQ(Reader().LoadLevel()->levelNo, "18");
  // The predecessor is the record before the mapped one, index 16 and so level 17. It is not the
  // level mapped at index 11, which would be level 12.
  EXPECT_EQ(Reader().ReadPreviousLevel()->levelNo, "17");
  EXPECT_EQ(Reader().ReadPreviousLevel()->message, "Next door: the moon and the sun take turns.");
  // The last record has index 239, so 240 is one past the end; 999 below has no entry in the map
  // at all. Both must give no record.
  RandomLevel::randomLevelOrder[12] = 240;
  EXPECT_EQ(Reader().ReadLevel(), std::nullopt);
  SelectLevel::selectedLevel = 999;
  EXPECT_EQ(Reader().ReadLevel(), std::nullopt);
  EXPECT_EQ(Reader().ReadPreviousLevel(), std::nullopt);
}

TEST_F(LevelRecords, ASetStaysForTheReadersLifeAndTheNextSceneReadsTheNewLanguage) {
  Start("fr_FR");
  SelectLevel::selectedLevel = 0;
  EXPECT_EQ(Reader().GetWithHintMessages().front(), "Bravo, même avec un peu d'aide !");
  // The French set has been read by now, so this reader goes on giving French until the next scene
  // brings a new one.
  LocalizationManager::Instance(*engine_)->SetLanguage("IT");
  EXPECT_EQ(Reader().ReadLevel()->hint, "Quelque chose est épinglé au mur à côté de la porte.");
  engine_->LoadScene("Gameplay0");
  Wait(0.1);
  EXPECT_EQ(Reader().GetWithoutHintMessages().front(), "Fantastico! L'hai aperta da solo.");
}

TEST_F(LevelRecords, EachLanguageReadsItsOwnSet) {
  const struct {
    const char* locale;
    const char* hint;
    const char* onYourOwn;
  } cases[] = {
      {"de_DE", "Neben der Tür hängt etwas an der Wand.",
       "Großartig! Du hast sie ganz allein geöffnet."},
      {"es_ES", "Hay algo clavado en la pared, junto a la puerta.",
       "¡Genial! La has abierto sin ayuda."},
      {"sv_SE", "Något sitter uppsatt på väggen bredvid dörren.",
       "Lysande! Du öppnade den helt själv."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // Each start follows the device language, as no test step here has chosen and stored another.
    Start(c.locale);
    SelectLevel::selectedLevel = 0;
    ASSERT_TRUE(Reader().ReadLevel());
    EXPECT_EQ(Reader().ReadLevel()->hint, c.hint);
    EXPECT_EQ(Reader().GetWithoutHintMessages().front(), c.onYourOwn);
  }
}

TEST_F(LevelRecords, ACodeWithoutASetOrWithADamagedSetReadsEnglish) {
  const std::string english = "Something is pinned to the wall beside the door.";
  // A shipped set cut short on disk.
  test::TempDir copy;
  // The whole tree is copied because the engine takes a single assets folder, and the shipped
  // files must not be changed.
  std::filesystem::copy(test::assetsDir(), copy.path() / "assets",
                        std::filesystem::copy_options::recursive);
  // Leaves JSON that breaks off inside its first list, so the Swedish set exists but cannot be
  // parsed.
  std::ofstream(copy.path() / "assets/resources/Localization/HintsAnswers-SV.json", std::ios::trunc)
      << "{\"format\":\"zorvane-level-info/1\",\"allLevels\":[";
  Start("sv_SE", copy.path() / "assets");
  SelectLevel::selectedLevel = 0;
  ASSERT_TRUE(Reader().ReadLevel());
  EXPECT_EQ(Reader().ReadLevel()->hint, english);
  EXPECT_EQ(Reader().GetWithoutHintMessages().front(), "Brilliant! You opened it on your own.");
  engine_.reset();  // before the copied assets go

  // A stored code the game ships no level texts for; it stays stored, so it comes last.
  Start("de_DE");
  LocalizationManager::Instance(*engine_)->SetLanguage("PT");
  // The load brings a new reader, which finds no set for PT and turns to the English one.
  engine_->LoadScene("Gameplay0");
  Wait(0.1);
  SelectLevel::selectedLevel = 0;
  ASSERT_TRUE(Reader().ReadLevel());
  EXPECT_EQ(Reader().ReadLevel()->hint, english);
}

}  // namespace
}  // namespace zv
