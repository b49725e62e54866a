/*
 * Draws one small scene of flat-coloured SVG pictures through a booted Engine into a PNG, reads
 * the file back and compares single pixels with the colours expected there. The fixture writes a
 * complete data folder before it boots the engine. A test then calls Render, often after changing
 * components found by path, and samples the stored frame with At. Scene rectangles and sampled
 * points use the same canvas units, so moving a rectangle in kScene means moving the points that
 * probe it.
 */
#include "engine/render/frame_renderer.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/render/offscreen_renderer.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// Pictures in flat colours, so that a sampled pixel says which part was drawn where.
constexpr const char* kSolid = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"
  viewBox="0 0 100 100"><rect width="100" height="100" fill="#ff0000"/></svg>)";
// Yellow top-left quarter on cyan: shows which way a picture was turned.
constexpr const char* kBlank = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"
  viewBox="0 0 10 10"><rect width="10" height="10" fill="#ffffff"/></svg>)";
constexpr const char* kQuarter = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"
  viewBox="0 0 100 100"><rect width="100" height="100" fill="#00ffff"/>
  <rect width="50" height="50" fill="#ffff00"/></svg>)";
// Blue 24-unit corners, green edges, white middle: the parts of a nine-slice.
constexpr const char* kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"
  viewBox="0 0 96 96"><rect width="96" height="96" fill="#00ff00"/>
  <rect x="24" y="24" width="48" height="48" fill="#ffffff"/>
  <rect width="24" height="24" fill="#0000ff"/><rect x="72" width="24" height="24" fill="#0000ff"/>
  <rect y="72" width="24" height="24" fill="#0000ff"/>
  <rect x="72" y="72" width="24" height="24" fill="#0000ff"/></svg>)";

// Positions are centres, with y up. Solid covers x -400 to -200 and y 500 to 700, Panel x -300 to
// 300 and y -50 to 250, Mask x -100 to 100 and y -400 to -200, and Label x -400 to 400 and y -750
// to -550. The child Wide is 600 across, so it sticks out of its mask by 200 on either side.
constexpr const char* kScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Solid", "rect": {"pos": [-300, 600], "size": [200, 200]},
     "components": [{"type": "Image", "picture": "solid"}]},
    {"name": "Tinted", "rect": {"pos": [-300, 300], "size": [200, 200]},
     "components": [{"type": "Image", "picture": "white", "color": "#00ff0080"}]},
    {"name": "Turned", "rect": {"pos": [200, 600], "size": [200, 200]}, "rotation": 30,
     "components": [{"type": "Image", "picture": "quarter"}]},
    {"name": "Panel", "rect": {"pos": [0, 100], "size": [600, 300]},
     "components": [{"type": "Image", "picture": "panel", "imageType": "Sliced", "sliceBorder": 24}]},
    {"name": "Mask", "rect": {"pos": [0, -300], "size": [200, 200]},
     "components": [{"type": "Image", "color": "#000000", "maskChildren": true}],
     "children": [{"name": "Wide", "rect": {"size": [600, 100]},
                   "components": [{"type": "Image", "picture": "solid"}]}]},
    {"name": "Fill", "rect": {"pos": [300, 300], "size": [200, 100]},
     "components": [{"type": "Image", "picture": "solid", "imageType": "Filled", "fillAmount": 0.25}]},
    {"name": "Label", "rect": {"pos": [0, -650], "size": [800, 200]},
     "components": [{"type": "Text", "text": "HI", "fontSize": 120, "bold": true,
                     "color": "#000000", "alignment": "MiddleLeft"}]}
  ]}]})";

struct Rgb {
  int r, g, b;
  friend bool operator==(Rgb, Rgb) = default;
};
// Blending rounds differently from one back end to the next; a step or two is the same colour.
bool Near(Rgb a, Rgb b) {
  // Used only for the table that includes a half-transparent picture; the other colour checks
  // compare with == and so sample places where one opaque colour is expected.
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}
// GoogleTest finds this through the argument's namespace and prints the channels when a comparison
// fails.
std::ostream& operator<<(std::ostream& os, Rgb c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class FrameRendererTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  ComponentRegistry registry;
  // Declared after the folder and the registry it is built from, so it is destroyed before either
  // of them.
  std::unique_ptr<Engine> engine;
  Pixels frame;

  FrameRendererTest() {
    // An ofstream creates no folders, so these must exist before the first Write.
    for (const char* sub : {"scenes", "templates", "pictures", "style"})
      std::filesystem::create_directories(dir / sub);
    Write("scenes/build.json", R"(["Scene"])");
    Write("scenes/Scene.json", kScene);
    Write("pictures/solid.svg", kSolid);
    Write("pictures/quarter.svg", kQuarter);
    Write("pictures/white.svg", kBlank);
    Write("pictures/panel.svg", kPanel);
    // Malformed on purpose, for the test of pictures that cannot be drawn.
    Write("pictures/broken.svg", "<svg this is not");
    // The wall colour #808080 is 128 in each channel, the same value as kGrey, which the tests
    // expect wherever nothing covers the background.
    Write("style/palette.json", R"({"wall": "#808080", "ink": "#000000"})");
    RegisterEngineComponents(registry);
    engine = std::make_unique<Engine>(EngineConfig{dir.path(), dir.path(), true, 1}, registry);
    engine->Boot();
    engine->Step(1.0 / 60);
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the engine boots.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  // Returns void because GoogleTest's ASSERT macros leave the function with a plain return.
  void Render() {
    const auto file = dir / "frame.png";
    ASSERT_TRUE(RenderToPng(*engine, file));
    auto read = ReadPng(file);
    ASSERT_TRUE(read);
    frame = std::move(*read);
  }
  // The pixel under a canvas point (origin at the centre, y up).
  Rgb At(Vec2 canvas) const {
    // Half of the 1080 by 1920 frame moves the origin to the top left and flips y: canvas (-300,
    // 600) becomes pixel (240, 360).
    const int x = static_cast<int>(canvas.x + 540), y = static_cast<int>(960 - canvas.y);
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the top byte is ignored.
    const std::uint32_t p = frame.At(x, y);
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff)};
  }
  Image& ImageAt(const char* path) { return *engine->Find(path)->GetComponent<Image>(); }
};

constexpr Rgb kGrey{128, 128, 128}, kRed{255, 0, 0}, kYellow{255, 255, 0}, kCyan{0, 255, 255},
    kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0},
    kMagenta{255, 0, 255};

TEST_F(FrameRendererTest, PicturesLandWhereTheirRectanglesAre) {
  Render();
  // At has half of these sizes built in, so another frame size would make the points below
  // meaningless.
  ASSERT_EQ(frame.width, 1080);
  ASSERT_EQ(frame.height, 1920);
  // Half-green has alpha 128/255, about 0.502, so over grey 128 it gives red 64 and green 128 + 64
  // = 192. The nine-slice point (-250, 240) lies 50 units in, past the 24-unit corner, hence
  // green; a plain stretch to 600 would make the corner 150 wide and the point blue. A fill of
  // 0.25 covers x 200 to 250 only.
  struct Case {
    const char* what;
    Vec2 at;
    Rgb expected;
  } cases[] = {
      {"background", {0, 900}, kGrey},
      {"image centre", {-300, 600}, kRed},
      {"inside the image's edge", {-395, 695}, kRed},
      {"just outside the image", {-405, 600}, kGrey},
      {"half-green over grey", {-300, 300}, {64, 192, 64}},
      {"nine-slice corner keeps its size", {-290, 240}, kBlue},
      {"nine-slice top edge stretches sideways", {-250, 240}, kGreen},
      {"nine-slice left edge stretches down", {-290, 100}, kGreen},
      {"nine-slice middle", {0, 100}, kWhite},
      {"nine-slice far corner", {290, -40}, kBlue},
      {"mask's own fill", {0, -210}, kBlack},
      {"masked child inside the mask", {-90, -300}, kRed},
      {"masked child cut at the mask's edge", {-150, -300}, kGrey},
      {"masked child cut on the other side", {250, -300}, kGrey},
      {"filled part", {210, 300}, kRed},
      {"unfilled part", {300, 300}, kGrey},
  };
  for (const Case& c : cases) EXPECT_PRED2(Near, At(c.at), c.expected) << c.what;
}

// The last point is 95 units right of and above the centre, inside the unturned box's half-size of
// 100. Along an axis turned by 30 degrees it reaches about 130, so it is outside.
TEST_F(FrameRendererTest, RotatedPictureTurnsAboutItsPivot) {
  Render();
  const Affine turned = Affine::Trs({200, 600}, 30, {2, 2});  // 100-unit picture in a 200 box
  // The yellow quarter is the picture's top left, local (-25, 25) in picture units.
  EXPECT_EQ(At(turned.Apply({-25, 25})), kYellow);
  // Each sampled quarter centre is 50 canvas units from the nearest colour border after the
  // doubling, so smoothed edges cannot disturb an exact comparison.
  for (Vec2 local : {Vec2{25, 25}, Vec2{25, -25}, Vec2{-25, -25}})
    EXPECT_EQ(At(turned.Apply(local)), kCyan) << local.x << ", " << local.y;
  // The unturned box's corner lies outside the turned one.
  EXPECT_EQ(At({295, 695}), kGrey);
}

TEST_F(FrameRendererTest, LabelInksInsideItsBoxOnly) {
  Render();
  int inkInside = 0, inkOutside = 0;
  // The scan reaches 50 units beyond the box on each side but stops at y -500, clear of the black
  // mask whose lower edge is at -400.
  for (int y = -800; y <= -500; y += 2) {
    for (int x = -450; x <= 450; x += 2) {
      const bool inside = x > -400 && x < 400 && y > -750 && y < -550;
      // The text is black on grey 128, so a red value below 64 means a pixel more than half
      // covered by ink.
      const bool ink = At({static_cast<float>(x), static_cast<float>(y)}).r < 64;
      (inside ? inkInside : inkOutside) += ink;
    }
  }
  EXPECT_GT(inkInside, 500);
  EXPECT_EQ(inkOutside, 0);
  // Left-aligned: the first letter starts near the box's left edge, the right half stays bare.
  int inkLeft = 0, inkRight = 0;
  for (int y = -700; y <= -600; y += 2)
    for (int x = -400; x < 400; x += 2)
      (x < 0 ? inkLeft : inkRight) += At({static_cast<float>(x), static_cast<float>(y)}).r < 64;
  EXPECT_GT(inkLeft, 100);
  EXPECT_EQ(inkRight, 0);
}

// Unwrapped best fit shrinks the one line to the label's own width, not to the
// wider box that lets too long a line run over.
TEST_F(FrameRendererTest, UnwrappedBestFitKeepsOneLineInsideTheBox) {
  Text& label = *engine->Find("Canvas/Label")->GetComponent<Text>();
  label.text = "Inserisci il codice, poi apri la porta";
  label.alignment = "MiddleCenter";
  // The fields are set straight on the component, and Render follows without another Step.
  label.wrap = false;
  label.bestFit = true;
  label.minSize = 20;
  label.maxSize = 120;
  Render();
  // The extremes start reversed. If no ink is found, the two side checks pass but right - left
  // stays hugely negative, so the width check fails.
  float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
  for (int y = -800; y <= -500; y += 2) {
    // Goes well past the label's 400 on both sides to catch overrun, yet stays inside the frame:
    // 530 is pixel 1070 of 1080.
    for (int x = -530; x <= 530; x += 2) {
      if (At({static_cast<float>(x), static_cast<float>(y)}).r >= 64) continue;
      left = std::min(left, static_cast<float>(x));
      right = std::max(right, static_cast<float>(x));
      top = std::max(top, static_cast<float>(y));
      bottom = std::min(bottom, static_cast<float>(y));
    }
  }
  EXPECT_GT(left, -400);
  EXPECT_LT(right, 400);
  EXPECT_GT(right - left, 600) << "shrunk further than the width asks";
  EXPECT_LT(top - bottom, 80) << "more than one line";
}

TEST_F(FrameRendererTest, RepeatedFramesAreIdenticalAndUploadNothingNew) {
  Render();
  const Pixels first = frame;
  // Read after the first Render, so uploads made for the first frame belong to the baseline.
  const std::size_t uploads = engine->services().offscreen().frameRenderer()->uploads();
  engine->Step(1.0 / 60);
  Render();
  EXPECT_EQ(engine->services().offscreen().frameRenderer()->uploads(), uploads);
  EXPECT_TRUE(first.rgba == frame.rgba);
}

TEST_F(FrameRendererTest, PictureThatCannotBeDrawnShowsMagentaAndTheRestStillDraws) {
  // One name has a malformed file and the other has no file at all; both must end in the same
  // magenta, for a simple and for a sliced image. The masked picture is untouched and shows that
  // drawing went on.
  for (const char* name : {"broken", "never_there"}) {
    ImageAt("Canvas/Solid").picture = PictureRef{name};
    ImageAt("Canvas/Panel").picture = PictureRef{name};
    Render();
    EXPECT_EQ(At({-300, 600}), kMagenta) << name;
    EXPECT_EQ(At({0, 100}), kMagenta) << name << " sliced";
    EXPECT_EQ(At({-90, -300}), kRed) << name;
  }
}

TEST_F(FrameRendererTest, ImageWithoutPictureIsAPlainColouredRectangle) {
  Image& image = ImageAt("Canvas/Solid");
  image.picture = {};
  image.color = Color{0, 0, 1, 1};
  Render();
  EXPECT_EQ(At({-300, 600}), kBlue);
  // Five units from both edges, so the colour must reach the corner of the rectangle.
  EXPECT_EQ(At({-395, 695}), kBlue);
}

// Covers two ways of not being seen, an inactive object and an alpha of zero; without them the
// points would be red and white.
TEST_F(FrameRendererTest, HiddenAndFullyTransparentThingsDrawNothing) {
  engine->Find("Canvas/Solid")->SetActive(false);
  ImageAt("Canvas/Panel").color.a = 0;
  Render();
  EXPECT_EQ(At({-300, 600}), kGrey);
  EXPECT_EQ(At({0, 100}), kGrey);
}

}  // namespace
}  // namespace zv
