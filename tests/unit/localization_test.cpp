/*
 * Checks how the game picks its display language, looks up strings and puts them on labels and
 * pictures. The first tests call the mapping functions and StringTable directly, with no engine.
 * The rest build a headless engine with a given device locale and sometimes a stored code. Start
 * must come first there, as the other helpers dereference engine_; LoadGameplay is needed only
 * where a test uses the scene's Canvas. A change then runs from SetLanguage to the active labels
 * and the preferences, and time passes only through Step.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/core/templates.hpp"
#include "engine/engine_components.hpp"
#include "engine/platform/launch_settings.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/game_components.hpp"
#include "shell/localization/language_codes.hpp"
#include "shell/localization/localization_extension.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/localization/localized_image.hpp"
#include "shell/localization/localized_text.hpp"
#include "shell/localization/string_table.hpp"
#include "shell/save/pref_keys.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// Each row checks two hops, locale to name and name to code. The second starts from the row's own
// name, so a failure in the first does not hide it. Portuguese and Japanese are recognised by name
// yet still end at EN.
TEST(DeviceLanguage, LocalesMapToTheSixCodesAndEverythingElseToEnglish) {
  const struct {
    const char* locale;
    const char* name;
    const char* code;
  } cases[] = {
      {"sv_SE", "Swedish", "SV"}, {"pt_BR", "Portuguese", "EN"},   {"fr_FR.UTF-8", "French", "FR"},
      {"de-AT", "German", "DE"},  {"it_IT@euro", "Italian", "IT"}, {"ES_mx", "Spanish", "ES"},
      {"en_GB", "English", "EN"}, {"ja_JP", "Japanese", "EN"},     {"", "Unknown", "EN"},
      {"C", "Unknown", "EN"},     {"xx_YY", "Unknown", "EN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(LanguageNameFromLocale(c.locale), c.name);
    EXPECT_EQ(LanguageCodeFromName(c.name), c.code);
  }
  // The first contained name wins, in the order English, French, ...
  EXPECT_EQ(LanguageCodeFromName("Swedish (French keyboard)"), "FR");
}

TEST(StringTableLookup, FirstEntryAtAnyDepthExactNameAndNothingElse) {
  StringTable table;
  ASSERT_TRUE(table.Parse(R"(<Resources>
      <string name="a" text="first"/>
      <group><string name="b" text="deep"/></group>
      <string name="a" text="second"/>
      <string name="q'&quot;]" text="quoted"/>
      <string name="no text"/>
    </Resources>)",
                          "test"));
  EXPECT_EQ(table.Find("a"), "first");
  EXPECT_EQ(table.Find("b"), "deep");
  // Names are case-sensitive.
  EXPECT_EQ(table.Find("A"), std::nullopt);
  // XML turns &quot; into a plain quote, so this name holds both kinds of quote. A lookup that
  // pasted names into a quoted query would miss it.
  EXPECT_EQ(table.Find("q'\"]"), "quoted");
  EXPECT_EQ(table.Find("a' or '1'='1"), std::nullopt);
  // An entry without a text attribute counts as missing, not as an empty string.
  EXPECT_EQ(table.Find("no text"), std::nullopt);
}

TEST(StringTableLookup, MalformedOrRootlessDocumentsGiveAnEmptyTable) {
  // In order: an unclosed element, no text at all, a well-formed document with the wrong root, and
  // bytes that are not XML. The first holds a readable entry for "a", which must not survive the
  // failed parse.
  for (const char* xml : {"<Resources><string name='a' text='x'>", "",
                          "<Other><string name='a' text='x'/></Other>", "\xff\xfe<"}) {
    SCOPED_TRACE(xml);
    StringTable table;
    EXPECT_FALSE(table.Parse(xml, "test"));
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.Find("a"), std::nullopt);
  }
}

// An engine on the real assets with a device language and, optionally, a
// stored choice, and the game's first gameplay scene loaded.
class Localization : public ::testing::Test {
 protected:
  // Registration happens once per test, so Start can be called again to build another engine from
  // the same registry.
  Localization() {
    RegisterEngineComponents(registry_);
    RegisterGameComponents(registry_);
  }
  // Prepares an engine but does not boot it, which is enough for tests that only ask the manager.
  // An empty stored code writes no key at all, so HasKey can tell whether the game wrote one.
  void Start(const std::string& locale, const std::string& stored = "",
             const std::filesystem::path& assets = test::assetsDir()) {
    EngineConfig config;
    config.assetsDir = assets;
    config.dataDir = dir_.path();
    config.headless = true;
    config.seed = 7;
    engine_ = std::make_unique<Engine>(config, registry_);
    auto launch = std::make_shared<LaunchSettings>();
    launch->language = locale;
    engine_->services().Provide(launch);
    if (!stored.empty()) engine_->services().prefs().SetString(keys::kCurrentLangCode, stored);
  }
  LocalizationManager& Manager() { return *LocalizationManager::Instance(*engine_); }
  PrefsStore& Prefs() { return engine_->services().prefs(); }
  // The first start: the intro, then the first door's scene; later calls reload it.
  void LoadGameplay() {
    if (booted_) {
      engine_->LoadScene("Gameplay0");
    } else {
      engine_->Boot();
      booted_ = true;
    }
    // 1.6 s is enough for the intro to give way to Gameplay0, and also lets the labels of a
    // reloaded scene pass their fill delay.
    for (double t = 0; t < 1.6; t += 1.0 / 60) engine_->Step(1.0 / 60);
    ASSERT_EQ(engine_->activeScene().name(), "Gameplay0");
  }
  Text& Label(const char* path) {
    GameObject* obj = engine_->Find(path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj->GetComponent<Text>();
  }

  // Members are destroyed in reverse order, so engine_ goes before the registry and the directory
  // it was built on.
  ComponentRegistry registry_;
  test::TempDir dir_;
  std::unique_ptr<Engine> engine_;
  bool booted_ = false;
};

TEST_F(Localization, TheDeviceLanguageIsUsedUntilThePlayerChoosesAndIsNeverStored) {
  Start("sv_SE");
  EXPECT_EQ(Manager().getCurrentLanguageCode(), "SV");
  EXPECT_EQ(Manager().GetLocalizedTextForTag("enter_code"), "Ange koden");
  EXPECT_FALSE(Prefs().HasKey(keys::kCurrentLangCode));

  // Assigning over engine_ would create the new engine while the old one still held the same data
  // directory, so the old one goes first.
  engine_.reset();
  Start("pt_BR");
  EXPECT_EQ(Manager().getCurrentLanguageCode(), "EN");
  EXPECT_EQ(Manager().GetLocalizedTextForTag("enter_code"), "Enter code");
  EXPECT_FALSE(Prefs().HasKey(keys::kCurrentLangCode));
}

TEST_F(Localization, AStoredChoiceWinsOverTheDevice) {
  Start("sv_SE", "IT");
  EXPECT_EQ(Manager().getCurrentLanguageCode(), "IT");
  EXPECT_EQ(Manager().GetLocalizedTextForTag("enter_code"), "Inserisci il codice");
}

// A stored PT stays PT and only its texts come from English, whereas a pt_BR device is mapped to
// EN from the start. A tag that is also missing in English gives nullopt.
TEST_F(Localization, ALanguageWithoutATableReadsEnglishButKeepsItsCode) {
  Start("en_US", "PT");
  EXPECT_EQ(Manager().getCurrentLanguageCode(), "PT");
  EXPECT_EQ(Manager().GetLocalizedTextForTag("enter_code"), "Enter code");
  EXPECT_EQ(Manager().GetLocalizedTextForTag("no such tag"), std::nullopt);
}

TEST_F(Localization, ChoosingFrenchRelabelsActiveLabelsAtOnceAndLaterOnesAfterTheirDelay) {
  Start("en_US");
  LoadGameplay();
  Text& enterCode = Label("Canvas/EnterCode/Label");
  EXPECT_EQ(enterCode.text, "Enter code");
  GameObject* canvas = engine_->Find("Canvas");
  GameObject* panel = engine_->Instantiate(engine_->templates().Get("panels/hint_offer"), canvas);
  // Longer than the 0.01 s fill delay, so the panel already has its text when the language
  // changes.
  engine_->Step(0.02);
  Text& title = *panel->Find("Card/Title")->GetComponent<Text>();
  Text& body = *panel->Find("Card/Body")->GetComponent<Text>();
  EXPECT_EQ(title.text, "Not quite!");

  Manager().SetLanguage("FR");
  // No Step runs between SetLanguage and these checks: active labels must change within the call.
  EXPECT_EQ(enterCode.text, "Entrez le code");
  EXPECT_EQ(title.text, "Pas tout à fait !");
  EXPECT_EQ(body.text, Manager().GetLocalizedTextForTag("hint_offer_body"));
  EXPECT_EQ(Prefs().GetString(keys::kCurrentLangCode), "FR");

  // A label that was hidden during the change fills itself 0.01 s after it shows.
  GameObject* later = engine_->Instantiate(engine_->templates().Get("panels/level_up"), canvas);
  Text& laterTitle = *later->Find("Card/Title")->GetComponent<Text>();
  // Until the delay has passed, the label shows the template's own English text.
  EXPECT_EQ(laterTitle.text, "Well done!");
  engine_->Step(0.005);
  EXPECT_EQ(laterTitle.text, "Well done!");
  // 0.005 + 0.01 = 0.015 s in total, just past the delay.
  engine_->Step(0.01);
  EXPECT_EQ(laterTitle.text, "Bien joué !");

  // Hidden labels do not follow changes; they catch up when shown again.
  later->SetActive(false);
  Manager().SetLanguage("IT");
  EXPECT_EQ(enterCode.text, "Inserisci il codice");
  EXPECT_EQ(laterTitle.text, "Bien joué !");
  later->SetActive(true);
  engine_->Step(0.02);
  EXPECT_EQ(laterTitle.text, "Ben fatto!");
}

TEST_F(Localization, TheChoiceOutlivesTheSceneAndANewSceneStartsInIt) {
  Start("en_US");
  LoadGameplay();
  Manager().SetLanguage("DE");
  LoadGameplay();
  EXPECT_EQ(Label("Canvas/EnterCode/Label").text, "Code eingeben");
  EXPECT_EQ(Manager().getCurrentLanguageCode(), "DE");
}

TEST_F(Localization, BlankTagsKeepTheirTextAndMissingTagsEmptyTheLabel) {
  Start("fr_FR");
  LoadGameplay();
  GameObject* obj = engine_->CreateObject("Label", engine_->Find("Canvas"));
  auto* text = obj->AddComponent<Text>();
  text->text = "from the scene";
  auto* tagged = obj->AddComponent<LocalizedText>();
  // A tag of spaces and tabs counts as blank, so the text stays even after the delay.
  tagged->txtTag = "  \t ";
  engine_->Step(0.02);
  EXPECT_EQ(text->text, "from the scene");
  SetTag(text, "rate_later");
  EXPECT_EQ(text->text, "Plus tard");
  SetTag(obj, "nothing by this name");
  EXPECT_EQ(text->text, "");
  // Matching is case-sensitive, so "porte" leaves "Porte" alone, and an empty key is skipped.
  SetLocalizedTextForTag(obj, "next_door", {{"porte", "[p]"}, {"[p]", "door"}, {"", "x"}});
  EXPECT_EQ(text->text, "Porte suivante");
  // Replacements run in order, each on the result of the last: "porte" becomes "[p]", which then
  // becomes "DOOR".
  SetLocalizedTextForTag(text, "level_up_body", {{"porte", "[p]"}, {"[p]", "DOOR"}});
  EXPECT_EQ(text->text, "La DOOR est ouverte.");
}

TEST_F(Localization, LocalizedPicturesFollowTheCodeWithoutFallback) {
  test::TempDir assets;
  std::filesystem::create_directories(assets / "resources/LocalizedImages/FR");
  std::filesystem::create_directories(assets / "resources/Localization/Xmls");
  std::ofstream(assets / "resources/LocalizedImages/FR/sign.svg") << "<svg/>";
  std::ofstream(assets / "resources/Localization/Xmls/strings-en.xml") << "<Resources/>";
  Start("fr_FR", "", assets.path());
  GameObject* obj = engine_->CreateObject("Sign");
  auto* image = obj->AddComponent<Image>();
  image->picture = PictureRef{"scene_picture"};
  auto* tagged = obj->AddComponent<LocalizedImage>();
  tagged->txtTag = "sign";
  engine_->Step(0.02);
  EXPECT_EQ(image->picture.name, "LocalizedImages/FR/sign");
  // The table falls back to English, the pictures do not.
  Manager().SetLanguage("DE");
  // No DE picture exists, so the last one set stays; it returns neither to scene_picture nor to an
  // English one.
  EXPECT_EQ(image->picture.name, "LocalizedImages/FR/sign");
}

}  // namespace
}  // namespace zv
