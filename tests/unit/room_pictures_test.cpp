/*
 * Checks the SVG artwork of each room theme against shared door sizes and the colour palette.
 * Themes are found by listing the rooms folder, and each directory name becomes the parameter of
 * both tests, so a new room is covered without touching this code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/svg_raster.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

std::filesystem::path RoomsDir() {
  return test::assetsDir() / "pictures" / "rooms";
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Themes() {
  std::vector<std::string> themes;
  std::error_code ec;
  // With the error code passed in, a folder that can't be opened yields an empty list instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(RoomsDir(), ec)) {
    if (entry.is_directory()) themes.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting keeps the test order stable.
  std::sort(themes.begin(), themes.end());
  return themes;
}

class Room : public testing::TestWithParam<std::string> {
 protected:
  // For a theme called "attic", the part "door" gives attic/room_attic_door.svg.
  std::filesystem::path Picture(const std::string& part) const {
    return RoomsDir() / GetParam() / ("room_" + GetParam() + "_" + part + ".svg");
  }
};

// Doors are laid out once for every room: a room whose wall, door, frame or
// open doorway has another size would put every puzzle piece out of place.
TEST_P(Room, KeepsTheSharedDoorGeometry) {
  struct Part {
    const char* name;
    double width, height;
  };
  for (const Part& part : {Part{"wall", 1080, 1920}, Part{"door", 440, 820},
                           Part{"door_frame", 520, 860}, Part{"door_open", 440, 820}}) {
    const auto size = IntrinsicSize(Picture(part.name));
    ASSERT_TRUE(size.has_value()) << part.name;
    EXPECT_DOUBLE_EQ(size->width, part.width) << part.name;
    EXPECT_DOUBLE_EQ(size->height, part.height) << part.name;
  }
}

// Each room brings its own colours, but through the palette, where they can be
// seen next to each other.
TEST_P(Room, UsesOnlyPaletteColours) {
  const auto palette = nlohmann::json::parse(ReadAll(test::assetsDir() / "style" / "palette.json"));
  std::set<std::string> allowed;
  for (const auto& [name, value] : palette.items())
    allowed.insert(value.get<std::string>().substr(0, 7));
  for (const auto& entry : std::filesystem::directory_iterator(RoomsDir() / GetParam())) {
    if (entry.path().extension() != ".svg") continue;
    const std::string text = ReadAll(entry.path());
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
      std::string hex = text.substr(at, 7);
      // A '#' may also begin a reference: "url(#wall)" is skipped because 'w' is no hex digit. The
      // size test covers a '#' near the end of the text.
      if (hex.size() < 7 || !std::all_of(hex.begin() + 1, hex.end(),
                                         [](unsigned char c) { return std::isxdigit(c); }))
        continue;
      std::transform(hex.begin(), hex.end(), hex.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      EXPECT_TRUE(allowed.contains(hex)) << entry.path().filename().string() << ": " << hex;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, Room, testing::ValuesIn(Themes()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // The theme becomes part of the test's name, so folder names must keep
                           // to letters, digits and underscores, and be unique.
                           return info.param;
                         });

}  // namespace
}  // namespace zv
