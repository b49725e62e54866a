/*
 * Loads the scenes and templates of the assets folder and checks that the pictures, sounds and
 * animation tracks they name can really be used. The names of the scenes and templates are read
 * from disk and become test parameters, so a new template gets its own test without a change here.
 * Such a test builds its object tree through a TemplateLibrary, lets an AssetChecker walk it, and
 * then has the gathered problems reported as failures. Separate tests compare the scene list with
 * the scene files, look for picture names used twice, and render text in both font weights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/track_binding.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/templates.hpp"
#include "engine/engine_components.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/picture_index.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_raster.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "shell/game_components.hpp"
#include "shell/scene_flow/intro_controller.hpp"
#include "shell/sound/music_controller.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Built on the first call and then shared, so that the many parameterised tests do not register
// the component types again.
const ComponentRegistry& FullRegistry() {
  static const ComponentRegistry registry = [] {
    ComponentRegistry r;
    RegisterEngineComponents(r);
    RegisterGameComponents(r);
    return r;
  }();
  return registry;
}

// Runs while gtest gathers the test parameters, before the first test starts, and again in the
// BuildTable test. A missing or malformed build.json makes the parser throw; it does not give an
// empty list.
std::vector<std::string> BuildScenes() {
  std::ifstream in(test::assetsDir() / "scenes" / "build.json");
  return nlohmann::json::parse(in).get<std::vector<std::string>>();
}

// Every template file, named as files name it: the path under templates/
// without ".json", and "doors/NNN" for each door's folder.
std::vector<std::string> TemplateFiles() {
  const fs::path dir = test::assetsDir() / "templates";
  std::vector<std::string> names;
  // Nested folders stay in the name: templates/a/b.json becomes "a/b". generic_string() keeps the
  // separator a forward slash on every platform.
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json")
      names.push_back(fs::relative(e.path(), dir).replace_extension().generic_string());
  // Only the folders directly under doors/ count, whatever files they hold.
  for (const auto& e : fs::directory_iterator(test::assetsDir() / "doors"))
    if (e.is_directory()) names.push_back("doors/" + e.path().filename().string());
  // Directory iterators promise no order; sorting keeps the order of the tests the same from run
  // to run.
  std::sort(names.begin(), names.end());
  return names;
}

// gtest takes only letters, digits and underscores in a parameter's name, so "doors/001" becomes
// "doors_001". The results must stay distinct, because gtest refuses duplicates: templates "a/b"
// and "a_b" could not both exist.
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  // The lambda takes an unsigned char because isalnum is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  std::replace_if(
      name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
}

// An asset a component names, and the field that names it.
struct Named {
  // Points to a string literal, so there is nothing to own or free.
  const char* field;
  std::string name;
};

// The fields are not readable through the registry, so the component types
// that name pictures and sounds are listed here.
std::vector<Named> PicturesOf(const Component& c) {
  // The casts are tried in turn and the first match returns. Fields left empty are returned too;
  // Walk skips them.
  if (const auto* i = dynamic_cast<const Image*>(&c)) return {{"picture", i->picture.name}};
  if (const auto* b = dynamic_cast<const Button*>(&c))
    return {{"pressedPicture", b->pressedPicture.name},
            {"disabledPicture", b->disabledPicture.name}};
  if (const auto* s = dynamic_cast<const SpriteRenderer*>(&c))
    return {{"picture", s->picture.name}};
  // A component of another type ends here and is taken to name no pictures, so a new type with a
  // picture field needs a branch above to be checked.
  return {};
}

// Works like PicturesOf: a type without a branch here has its sounds go unchecked.
std::vector<Named> SoundsOf(const Component& c) {
  if (const auto* a = dynamic_cast<const AudioSource*>(&c)) return {{"clip", a->clip.name}};
  if (const auto* m = dynamic_cast<const MusicController*>(&c))
    return {{"music", m->music.name},
            {"buttonClick", m->buttonClick.name},
            {"coinClip", m->coinClip.name},
            {"clapSound", m->clapSound.name},
            {"keypadSound", m->keypadSound.name},
            {"doorOpen", m->doorOpen.name}};
  if (const auto* i = dynamic_cast<const IntroController*>(&c))
    return {{"numpadClip", i->numpadClip.name}, {"doorOpenClip", i->doorOpenClip.name}};
  if (const auto* g = dynamic_cast<const GameplayController*>(&c))
    return {{"rightAnswer", g->rightAnswer.name}, {"wrongAnswer", g->wrongAnswer.name}};
  return {};
}

// Checks that what a loaded tree names draws, sounds and animates as the game
// would do it: pictures through the renderer's cache, sounds through the audio
// layer, every track of an animator's controller onto an object of the tree.
// Each problem is reported once, where it first shows, with how often it recurs.
class AssetChecker {
 public:
  // The text is only a label at the front of the failure messages; nothing is opened by it.
  explicit AssetChecker(std::string file) : file_(std::move(file)) {}

  // Goes depth first, an object before its children, which decides the place that is reported for
  // a problem met more than once. It may be called for several roots before Report.
  void Walk(GameObject& obj) {
    for (const auto& c : obj.components()) {
      const std::string where = "object '" + obj.Path() + "': " + c->typeName() + ".";
      // An empty name means that the field is not set, which is allowed: a button without a
      // disabledPicture is no problem.
      for (const Named& p : PicturesOf(*c))
        if (!p.name.empty() && !Draws(p.name))
          Problem(where + p.field, "picture '" + p.name + "' does not draw");
      for (const Named& s : SoundsOf(*c))
        if (!s.name.empty() && !Sounds(s.name))
          Problem(where + s.field, "sound '" + s.name + "' does not load");
      // The object that holds the animator is passed along, because track paths are resolved
      // starting from it.
      if (const auto* a = dynamic_cast<const Animator*>(c.get()))
        CheckController(where + "controller", obj, *a);
    }
    for (const auto& child : obj.children()) Walk(*child);
  }

  // Call it after the last Walk. The failures are non-fatal, so one run shows all the problems of
  // a file, and a problem seen three times reads "(2 more places)".
  void Report() const {
    for (const auto& [what, seen] : problems_)
      ADD_FAILURE() << file_ << ": " << seen.where << ": " << what
                    << (seen.count > 1 ? " (" + std::to_string(seen.count - 1) + " more places)"
                                       : "");
  }

 private:
  struct Seen {
    std::string where;
    // Includes the first place, the one kept in where.
    int count = 0;
  };

  // The key is what is wrong, not where: one missing picture on five objects makes one entry with
  // a count of 5. A new entry starts at 0, so only the first call stores its place.
  void Problem(const std::string& where, const std::string& what) {
    Seen& seen = problems_[what];
    if (seen.count++ == 0) seen.where = where;
  }

  // Remembers the answer per name, so a picture used by many objects is fetched once. The false
  // put in by try_emplace stands only until the next line replaces it for a new name.
  bool Draws(const std::string& name) {
    const auto [it, fresh] = draws_.try_emplace(name, false);
    if (fresh) it->second = pictures_.Has(name) && pictures_.Get(name, 64, 64) != nullptr;
    return it->second;
  }

  // A clip that loads but has no length counts as failing, since it would never be heard.
  bool Sounds(const std::string& name) {
    const auto clip = audio_.Clip(name);
    return clip && clip->length() > 0;
  }

  // Tells apart an animator with no controller named, which is fine, and one whose named
  // controller is null, which is a problem.
  void CheckController(const std::string& where, GameObject& obj, const Animator& animator) {
    if (animator.controller.name.empty()) return;
    const AnimatorController* controller = animator.controller.controller.get();
    if (!controller) {
      Problem(where, "controller '" + animator.controller.name + "' did not load");
      return;
    }
    // Goes through every clip, not just one that would play first. Clip, track and property are
    // part of the message, so two broken tracks are two problems, while the same track broken on
    // two objects is one problem seen twice.
    for (const AnimationClip& clip : controller->clips)
      for (const Track& track : clip.tracks)
        if (!BindTrack(obj, track, clip).object)
          Problem(where, "controller '" + controller->name + "' clip '" + clip.name + "' track '" +
                             track.path + "' " + std::string(PropertyName(track.property)) +
                             " finds nothing to animate");
  }

  std::string file_;
  PictureCache pictures_{PictureRoots(test::assetsDir()), 64u << 20};
  // The false keeps the system silent, so the checks need no sound device.
  AudioSystem audio_{test::assetsDir() / "sound", false};
  std::map<std::string, bool> draws_;
  std::map<std::string, Seen> problems_;
};

// The parameter is a scene's name as build.json lists it, without folder or extension.
class SceneFile : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneFile, LoadsAndEverythingItNamesIsThere) {
  TemplateLibrary library(test::assetsDir(), FullRegistry());
  std::vector<std::unique_ptr<GameObject>> roots;
  try {
    roots = library.LoadScene(GetParam());
  } catch (const LoadError& e) {
    // FAIL returns from the test, so the code below runs only with a loaded scene.
    FAIL() << e.what();
  }
  EXPECT_FALSE(roots.empty());
  AssetChecker checker("scenes/" + GetParam() + ".json");
  // One checker serves all roots, so a problem shared by several of them is reported once for the
  // scene.
  for (auto& root : roots) checker.Walk(*root);
  checker.Report();
}

INSTANTIATE_TEST_SUITE_P(Build, SceneFile, ::testing::ValuesIn(BuildScenes()), TestName);

// The parameter is a name from TemplateFiles, such as "doors/001".
class TemplateFile : public ::testing::TestWithParam<std::string> {};

// The checks run on a copy, which is what a scene gets of a template.
TEST_P(TemplateFile, LoadsAndEverythingItNamesIsThere) {
  TemplateLibrary library(test::assetsDir(), FullRegistry());
  std::unique_ptr<GameObject> copy;
  try {
    copy = FullRegistry().Clone(library.Get(GetParam()));
  } catch (const LoadError& e) {
    FAIL() << e.what();
  }
  AssetChecker checker("template '" + GetParam() + "'");
  checker.Walk(*copy);
  checker.Report();
}

INSTANTIATE_TEST_SUITE_P(All, TemplateFile, ::testing::ValuesIn(TemplateFiles()), TestName);

// A scene file left out of the build can never be loaded.
TEST(BuildTable, ListsEverySceneFileOnce) {
  const std::vector<std::string> build = BuildScenes();
  const std::set<std::string> listed(build.begin(), build.end());
  // The set drops repeats: a list of a, b, a has three entries but only two names.
  EXPECT_EQ(listed.size(), build.size()) << "a scene is listed twice";
  std::set<std::string> files;
  // build.json lies in the same folder but is the list itself, not a scene.
  for (const auto& e : fs::directory_iterator(test::assetsDir() / "scenes"))
    if (e.path().extension() == ".json" && e.path().stem() != "build")
      files.insert(e.path().stem().string());
  // Comparing whole sets catches both a file that is not listed and a listed name without a file.
  EXPECT_EQ(listed, files);
}

// A picture name leads to one file, wherever in the shared and the doors'
// folders it lies; a second file of the same name would never be drawn.
TEST(Pictures, EveryNameIsOneFile) {
  const PictureIndex index(PictureRoots(test::assetsDir()), {});
  // An index that found nothing would have no clashes either, and the loop below would pass
  // without checking a thing.
  EXPECT_FALSE(index.pictures().empty());
  for (const auto& [used, passedOver] : index.clashes())
    ADD_FAILURE() << "two pictures share a name: " << used.string() << " and "
                  << passedOver.string();
}

TEST(Fonts, LabelsDrawInBothWeights) {
  TextRaster raster;
  for (const bool bold : {false, true}) {
    const auto image = raster.Render("Zorvane 0123", TextStyle{.size = 40, .bold = bold}, 400, 80);
    // Must stop the test here, since the lines below look inside the image.
    ASSERT_TRUE(image.has_value()) << (bold ? "bold" : "regular") << " font in " << kDefaultFontDir;
    // One pixel with an alpha above 128 is enough; an image that came back blank or only faintly
    // marked fails.
    EXPECT_TRUE(std::any_of(image->pixels.rgba.begin(), image->pixels.rgba.end(),
                            [](std::uint32_t p) { return AlphaOf(p) > 128; }));
  }
}

}  // namespace
}  // namespace zv
