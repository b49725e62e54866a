/*
 * Reads the real palette.json from the assets folder and checks that it is an object of hex colour
 * strings holding the listed roles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// A file that cannot be opened gives an empty string, on which the JSON parser throws, so a
// missing palette fails the test.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::json Palette() {
  return nlohmann::json::parse(ReadAll(test::assetsDir() / "style" / "palette.json"));
}

TEST(Palette, EveryEntryIsAHexColour) {
  const auto palette = Palette();
  ASSERT_TRUE(palette.is_object());
  for (const auto& [name, value] : palette.items()) {
    ASSERT_TRUE(value.is_string()) << name;
    const std::string text = value.get<std::string>();
    // The min keeps the start of the range inside an empty string.
    const bool digits =
        std::all_of(text.begin() + std::min<std::size_t>(1, text.size()), text.end(),
                    [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    // "#1a2b3c" passes with 7 characters and "#1a2b3c80" with 9; "#1A2B3C" fails.
    EXPECT_TRUE(text.starts_with('#') && (text.size() == 7 || text.size() == 9) && digits)
        << name << " = " << text;
  }
  for (const char* role :
       {"ink", "paper", "primary", "secondary", "wall", "wood", "key", "lcd_ink"})
    EXPECT_TRUE(palette.contains(role)) << role;
}

}  // namespace
}  // namespace zv
