/*
 * Checks how Resources turns extensionless paths into loaded text, XML, JSON and pictures. Each
 * test writes its files under a temporary folder's resources directory, then loads them through an
 * object rooted at that folder. Missing, malformed and out-of-bounds paths must all come back
 * empty.
 */
#include "engine/files/resources.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

struct ResourcesTest : ::testing::Test {
  test::TempDir dir;
  // Built from dir, so it has to stay declared after it.
  Resources resources{dir.path()};

  void Write(const std::string& relative, const std::string& text) {
    const auto file = dir / ("resources/" + relative);
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the text is written out before a
    // test loads it.
    std::ofstream(file) << text;
  }
};

TEST_F(ResourcesTest, PathsNameFilesWithoutTheirExtension) {
  Write("HintsAnswers/17.txt", "look at the clock");
  Write("Localization/Xmls/strings-en.xml",
        "<resources><string name=\"play\">Play</string></resources>");
  Write("Levels/door.json", R"({"code": "1234"})");
  EXPECT_EQ(resources.LoadText("HintsAnswers/17"), "look at the clock");
  const auto xml = resources.LoadXml("Localization/Xmls/strings-en");
  ASSERT_TRUE(xml);
  EXPECT_STREQ(xml->child("resources").child("string").text().get(), "Play");
  EXPECT_EQ(resources.LoadJson("Levels/door")->at("code"), "1234");
  EXPECT_FALSE(resources.LoadText("HintsAnswers/18"));
}

TEST_F(ResourcesTest, DamagedFilesAreAbsentNotFatal) {
  Write("Broken/strings.xml", "<resources><string>");
  Write("Broken/asset.json", "{\"code\": ");
  EXPECT_FALSE(resources.LoadXml("Broken/strings"));
  EXPECT_FALSE(resources.LoadJson("Broken/asset"));
}

TEST_F(ResourcesTest, PicturesOfAFolderComeInNameOrder) {
  Write("LocalizedImages/FR/tag.svg", "<svg/>");
  // Written after tag, yet expected first, so the order can't come from creation.
  Write("LocalizedImages/FR/box_5.svg", "<svg/>");
  Write("LocalizedImages/FR/notes.txt", "not a picture");
  EXPECT_EQ(resources.LoadPicture("LocalizedImages/FR/tag")->name, "LocalizedImages/FR/tag");
  EXPECT_FALSE(resources.LoadPicture("LocalizedImages/DE/tag"));
  const auto all = resources.LoadAllPictures("LocalizedImages/FR");
  // Stops the test here on a wrong count, since the lines below index both entries.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].name, "LocalizedImages/FR/box_5");
  EXPECT_EQ(all[1].name, "LocalizedImages/FR/tag");
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderFindNothing) {
  // Sits beside the resources folder, exactly where "../secret" would lead if it were followed.
  std::ofstream(dir / "secret.txt") << "outside";
  Write("Localization/strings-en.txt", "inside");
  for (const char* path : {"../secret", "Localization/../../secret", "/etc/hostname", ""}) {
    EXPECT_FALSE(resources.LoadText(path)) << path;
  }
  EXPECT_TRUE(resources.LoadAllPictures("../").empty());
  // A dot segment that stays inside the folder still resolves.
  EXPECT_EQ(resources.LoadText("Localization/./strings-en"), "inside");
}

}  // namespace
}  // namespace zv
