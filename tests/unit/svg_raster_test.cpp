/*
 * Tests the drawing of SVG files into pixels, on the game's own pictures and on small ones written
 * inline. The picture index supplies names and files; from these the tests check that the base set
 * is present, that colours come from the palette, that pictures draw at two sizes and that
 * stretchable ones are even along their bands. The remaining tests fix the pixel format, the
 * scaling, the size lookup and the refusal of broken files or absurd sizes.
 */
#include "engine/render/svg_raster.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/render/picture_index.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// The game's pictures, shared and doors' own, as the renderer finds them.
const PictureIndex& GamePictures() {
  // Built on the first call and then shared. That call comes early, because the parameter list of
  // EveryPicture is made from it before the tests run.
  static const PictureIndex index(PictureRoots(test::assetsDir()), {});
  return index;
}

std::vector<std::string> GamePictureNames() {
  std::vector<std::string> names;
  for (const auto& [name, file] : GamePictures().pictures()) names.push_back(name);
  return names;
}

// Counts pixels that are not fully transparent, so a faint glow counts as much as a solid shape.
int DrawnCount(const Pixels& p) {
  return static_cast<int>(
      std::count_if(p.rgba.begin(), p.rgba.end(), [](std::uint32_t c) { return AlphaOf(c) > 0; }));
}

// The pictures the interface is built from. Level pictures come and go; these
// must always be there, and as the style's reference they keep to the palette.
constexpr const char* kBasePictures[] = {"door",
                                         "door_open",
                                         "door_frame",
                                         "room_wall",
                                         "panel_card",
                                         "button",
                                         "button_pressed",
                                         "button_disabled",
                                         "keypad_panel",
                                         "keypad_key",
                                         "keypad_display",
                                         "coin",
                                         "padlock",
                                         "hint_icon",
                                         "answer_icon",
                                         "star",
                                         "star_empty",
                                         "close_x",
                                         "back_arrow",
                                         "home",
                                         "settings_gear",
                                         "confetti_piece",
                                         "slider_track",
                                         "slider_fill",
                                         "slider_handle",
                                         "scrollbar_track",
                                         "scrollbar_handle",
                                         "level_cell",
                                         "level_cell_locked",
                                         "tick"};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every "#rrggbb" in the text, lower-cased.
std::vector<std::string> HexColours(const std::string& text) {
  std::vector<std::string> found;
  // Each search resumes one character past the last '#', also after a skipped match. References
  // such as "url(#glow)" and short forms such as "#fff" followed by a quote are passed over, as
  // the six characters after '#' are not all hex digits.
  for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
    std::string hex = text.substr(at, 7);
    if (hex.size() < 7 ||
        !std::all_of(hex.begin() + 1, hex.end(), [](unsigned char c) { return std::isxdigit(c); }))
      continue;
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    found.push_back(hex);
  }
  return found;
}

std::set<std::string> PaletteColours() {
  const auto palette = nlohmann::json::parse(ReadAll(test::assetsDir() / "style" / "palette.json"));
  std::set<std::string> colours;
  // Cutting to seven characters drops an alpha part: "#00ff0080" counts as "#00ff00". The digits
  // are taken as written, so the palette has to use lower case to match what HexColours returns.
  for (const auto& [name, value] : palette.items())
    colours.insert(value.get<std::string>().substr(0, 7));
  return colours;
}

TEST(Pictures, BaseSetIsComplete) {
  // An expectation rather than an assertion, so one run lists all the missing names.
  for (const char* name : kBasePictures) {
    EXPECT_TRUE(GamePictures().Has(name)) << name;
  }
}

// A colour outside the palette is a slip the eye only catches next to the others.
TEST(Pictures, BaseSetUsesOnlyPaletteColours) {
  const std::set<std::string> allowed = PaletteColours();
  for (const char* name : kBasePictures) {
    for (const std::string& hex : HexColours(ReadAll(GamePictures().Find(name)))) {
      EXPECT_TRUE(allowed.contains(hex)) << name << ": " << hex;
    }
  }
}

// Every room keeps to the palette too, so the rooms stay one style side by side.
TEST(Pictures, RoomsUseOnlyPaletteColours) {
  const std::set<std::string> allowed = PaletteColours();
  int rooms = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(test::assetsDir() / "pictures" / "rooms")) {
    if (entry.path().extension() != ".svg") continue;
    ++rooms;
    for (const std::string& hex : HexColours(ReadAll(entry.path())))
      EXPECT_TRUE(allowed.contains(hex)) << entry.path().filename() << ": " << hex;
  }
  // Guards against a pass over a folder in which no picture was found.
  EXPECT_GT(rooms, 0);
}

// Runs once for each picture in the index, with the picture's name as the parameter, so a failure
// points at one file.
class EveryPicture : public testing::TestWithParam<std::string> {
 protected:
  std::filesystem::path File() const { return GamePictures().Find(GetParam()); }
};

// Something is drawn at both sizes; a glow or a shadow may be translucent all over.
TEST_P(EveryPicture, RasterisesSmallAndAtItsOwnSize) {
  const auto size = IntrinsicSize(File());
  ASSERT_TRUE(size.has_value());

  const auto small = RasteriseSvg(File(), 64, 64);
  ASSERT_TRUE(small.has_value());
  EXPECT_EQ(small->rgba.size(), 64u * 64u);
  EXPECT_GT(DrawnCount(*small), 0);

  // Rounded up, so a fractional size such as 30.5 is drawn 31 pixels wide and no part of a pixel
  // is cut off.
  const int w = static_cast<int>(std::ceil(size->width));
  const int h = static_cast<int>(std::ceil(size->height));
  const auto full = RasteriseSvg(File(), w, h);
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->width, w);
  EXPECT_EQ(full->height, h);
  EXPECT_GT(DrawnCount(*full), 0);
}

// GoogleTest accepts only letters, digits and underscores in a test name. Two pictures whose names
// differ only in the replaced characters would end up with the same name, which it rejects.
std::string PictureTestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Assets, EveryPicture, testing::ValuesIn(GamePictureNames()),
                         PictureTestName);

// A picture meant to be 9-sliced must not change along the band that gets
// stretched; otherwise it looks different at every size it is shown at.
struct SliceCase {
  // Must be a name the picture index knows; it also serves as the test's name.
  const char* name;
  // The borders are in pixels at the picture's own size and apply to both opposite edges.
  int x_border;  // 0: not stretched horizontally
  int y_border;  // 0: not stretched vertically
};

class NineSlice : public testing::TestWithParam<SliceCase> {};

// Compares the four 8-bit channels one by one and lets each differ by up to 2, which leaves room
// for rounding in the rasteriser. 0xff808080 is near 0xff828080 but not 0xff838080.
bool Near(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 2)
      return false;
  }
  return true;
}

TEST_P(NineSlice, StretchBandsAreUniform) {
  const auto& c = GetParam();
  const auto file = GamePictures().Find(c.name);
  const auto size = IntrinsicSize(file);
  ASSERT_TRUE(size.has_value());
  const auto p = RasteriseSvg(file, static_cast<int>(size->width), static_cast<int>(size->height));
  ASSERT_TRUE(p.has_value());
  // Each row is compared with its own pixel in the first column of the band, so colours may vary
  // from row to row but not along it. In a picture 120 wide with a border of 48, columns 48 to 71
  // are checked. A border of 0 skips the loop.
  for (int y = 0; c.x_border > 0 && y < p->height; ++y) {
    for (int x = c.x_border; x < p->width - c.x_border; ++x) {
      ASSERT_TRUE(Near(p->At(x, y), p->At(c.x_border, y))) << "column " << x << " row " << y;
    }
  }
  // The same check turned round: each column is held against its pixel in the first row of the
  // band.
  for (int y = c.y_border; c.y_border > 0 && y < p->height - c.y_border; ++y) {
    for (int x = 0; x < p->width; ++x) {
      ASSERT_TRUE(Near(p->At(x, y), p->At(x, c.y_border))) << "row " << y << " column " << x;
    }
  }
}

// Pictures with two borders stretch both ways; the slider's parts are checked only along x and the
// scrollbar's only along y.
INSTANTIATE_TEST_SUITE_P(
    Assets, NineSlice,
    testing::Values(SliceCase{"panel_card", 48, 48}, SliceCase{"button", 48, 48},
                    SliceCase{"button_pressed", 48, 48}, SliceCase{"button_disabled", 48, 48},
                    SliceCase{"keypad_panel", 48, 48}, SliceCase{"keypad_key", 48, 48},
                    SliceCase{"keypad_display", 48, 48}, SliceCase{"level_cell", 48, 48},
                    SliceCase{"slider_track", 20, 0}, SliceCase{"slider_fill", 20, 0},
                    SliceCase{"scrollbar_track", 0, 12}, SliceCase{"scrollbar_handle", 0, 12}),
    [](const testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

TEST(SvgRaster, PixelsAreStraightAlphaArgb) {
  const auto p = RasteriseSvgData(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
           <rect width="10" height="10" fill="#0000ff"/>
           <rect x="10" width="10" height="10" fill="#ff8000" fill-opacity="0.5"/>
         </svg>)",
      20, 10, "inline");
  ASSERT_TRUE(p.has_value());
  // Opaque blue, which fixes the order of the channels: alpha in the top byte, then red, green and
  // blue.
  EXPECT_EQ(p->At(5, 5), 0xff0000ffu);
  const std::uint32_t half = p->At(15, 5);
  // Half of 255 is 127.5, so rounding either way is accepted.
  EXPECT_NEAR(static_cast<int>(half >> 24), 128, 1);
  // Premultiplied would read about 0x80 and 0x40 here.
  EXPECT_NEAR(static_cast<int>((half >> 16) & 0xff), 0xff, 2);
  EXPECT_NEAR(static_cast<int>((half >> 8) & 0xff), 0x80, 2);
  EXPECT_EQ(half & 0xff, 0u);
}

// A square picture is drawn 400 by 50, which scales x by 4 and y by a half. The seam between the
// colours moves from 50 to 200, and the samples at 190 and 210 sit on either side of it.
TEST(SvgRaster, StretchesToTheRequestedAspect) {
  const auto p = RasteriseSvgData(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
           <rect width="50" height="100" fill="#ff0000"/>
           <rect x="50" width="50" height="100" fill="#00ff00"/>
         </svg>)",
      400, 50, "inline");
  ASSERT_TRUE(p.has_value());
  // Letterboxing would leave the outer columns empty and squeeze both halves inwards.
  EXPECT_EQ(p->At(1, 25), 0xffff0000u);
  EXPECT_EQ(p->At(190, 25), 0xffff0000u);
  EXPECT_EQ(p->At(210, 25), 0xff00ff00u);
  EXPECT_EQ(p->At(398, 48), 0xff00ff00u);
}

// When a file has both, width and height win: the second one gives 12 by 34 although its viewBox
// is 1 by 1.
TEST(SvgRaster, IntrinsicSizeFallsBackToViewBox) {
  test::TempDir dir;
  std::ofstream(dir / "vb.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 70"/>)";
  std::ofstream(dir / "wh.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="34" viewBox="0 0 1 1"/>)";
  const auto vb = IntrinsicSize(dir / "vb.svg");
  ASSERT_TRUE(vb.has_value());
  EXPECT_DOUBLE_EQ(vb->width, 30);
  EXPECT_DOUBLE_EQ(vb->height, 70);
  const auto wh = IntrinsicSize(dir / "wh.svg");
  ASSERT_TRUE(wh.has_value());
  EXPECT_DOUBLE_EQ(wh->width, 12);
  EXPECT_DOUBLE_EQ(wh->height, 34);
}

struct BadFile {
  const char* label;
  const char* text;  // null: the file does not exist
};

// Both entry points must report failure with an empty result, whether the file is absent, is not
// SVG, or is SVG without a usable size.
class BrokenSvg : public testing::TestWithParam<BadFile> {};

TEST_P(BrokenSvg, GivesNothingAndDoesNotCrash) {
  test::TempDir dir;
  const auto file = dir / "bad.svg";
  // Binary mode keeps the line ends in the samples byte for byte. With a null text nothing is
  // created, which makes the case of the missing file.
  if (GetParam().text != nullptr) std::ofstream(file, std::ios::binary) << GetParam().text;
  EXPECT_FALSE(RasteriseSvg(file, 64, 64).has_value());
  EXPECT_FALSE(IntrinsicSize(file).has_value());
}

// The labels become test names, so they have to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSvg,
    testing::Values(
        BadFile{"missing", nullptr}, BadFile{"empty", ""},
        BadFile{"not_xml", "\x89PNG\r\n\x1a\n garbage"},
        BadFile{"truncated",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect wid)"},
        BadFile{"not_svg", R"(<html><body>hello</body></html>)"},
        BadFile{"no_size",
                R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)"},
        BadFile{"zero_size", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0"/>)"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.label); });

// A folder's path exists, so a check for existence alone would not turn it away.
TEST(SvgRaster, FolderIsNotAPicture) {
  test::TempDir dir;
  EXPECT_FALSE(RasteriseSvg(dir.path(), 8, 8).has_value());
}

TEST(SvgRaster, RefusesUnreasonableSizes) {
  const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";
  // The first pair spells out its type so that the list's type can be deduced; the bare braces
  // after it follow suit. 100000 by 10 is only a million pixels, so the last two cases are about a
  // long side rather than a huge area.
  for (const auto& [w, h] : {std::pair{0, 10}, {10, 0}, {-5, 10}, {100000, 10}, {10, 100000}}) {
    EXPECT_FALSE(RasteriseSvgData(svg, w, h, "inline").has_value()) << w << "x" << h;
  }
}

}  // namespace
}  // namespace zv
