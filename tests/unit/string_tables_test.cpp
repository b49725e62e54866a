/*
 * Gathers the text tags used by the scene, template and door files, then parses the string table
 * of six languages and looks each tag up in it. A tag that is absent or has an empty text fails,
 * named together with its language.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "shell/localization/string_table.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// Walks the whole JSON tree, since a tagged component may sit at any depth. The set keeps a tag
// used on several screens once.
void CollectTags(const nlohmann::json& j, std::set<std::string>& tags) {
  if (j.is_object()) {
    const auto type = j.find("type");
    const auto tag = j.find("txtTag");
    if (type != j.end() && (*type == "LocalizedText" || *type == "LocalizedImage") &&
        tag != j.end() && tag->is_string()) {
      tags.insert(tag->get<std::string>());
    }
  }
  if (j.is_structured()) {
    for (const auto& child : j) CollectTags(child, tags);
  }
}

// Every tag a scene, template or door carries has an entry in every language.
TEST(StringTables, EveryLanguageHoldsEveryTagTheScreensUse) {
  std::set<std::string> tags;
  for (const char* folder : {"scenes", "templates", "doors"}) {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(test::assetsDir() / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      // With exceptions turned off, a malformed file yields a discarded value, so the failure can
      // name the file.
      const auto j = nlohmann::json::parse(in, nullptr, false);
      ASSERT_FALSE(j.is_discarded()) << entry.path();
      CollectTags(j, tags);
    }
  }
  // An empty set would let the language loop pass without checking anything.
  ASSERT_FALSE(tags.empty());
  for (const char* code : {"en", "fr", "de", "it", "es", "sv"}) {
    SCOPED_TRACE(code);
    std::ifstream in(test::assetsDir() /
                     (std::string("resources/Localization/Xmls/strings-") + code + ".xml"));
    std::ostringstream text;
    text << in.rdbuf();
    StringTable table;
    ASSERT_TRUE(table.Parse(text.str(), code));
    for (const auto& tag : tags) {
      const auto found = table.Find(tag);
      EXPECT_TRUE(found && !found->empty()) << tag;
    }
  }
}

}  // namespace
}  // namespace zv
