/*
 * Renders one scene offscreen and compares every pixel with a stored PNG. The test writes the
 * scene, its SVG pictures and a palette into a temporary directory, boots an engine on it, and
 * renders twice with a step in between. The second frame is made opaque, then either saved as a
 * new reference, when the environment variable is set, or compared with the stored one. Files must
 * be in place before Boot, and the component types registered before the engine is built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/render/offscreen_renderer.hpp"
#include "engine/render/png_file.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// Pictures of the kinds the game draws: an opaque wall, a panel with soft
// rounded corners, a shape with a wide transparent margin, an asymmetric one.
constexpr const char* kWall = R"(<svg xmlns="http://www.w3.org/2000/svg" width="108" height="192"
  viewBox="0 0 108 192"><rect width="108" height="192" fill="#f2d0a4"/>
  <rect y="150" width="108" height="42" fill="#8a5a3c"/>
  <path d="M0 0 L108 60 L0 120 Z" fill="#e8b87a"/></svg>)";
// The stroke is centred on the rectangle's edge, so with width 4 and an inset of 2 it reaches
// exactly to the border of the picture.
constexpr const char* kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120"
  viewBox="0 0 120 120"><rect x="2" y="2" width="116" height="116" rx="24" fill="#fff8ec"
  stroke="#3d2a1f" stroke-width="4"/></svg>)";
// The circle spans x 38..82 and y 23..67 of 100, so all four margins differ and a mirrored or
// shifted picture changes pixels.
constexpr const char* kDot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"
  viewBox="0 0 100 100"><circle cx="60" cy="45" r="22" fill="#2a8c84"/></svg>)";
constexpr const char* kFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="100"
  viewBox="0 0 60 100"><rect x="5" width="6" height="100" fill="#3d2a1f"/>
  <path d="M11 5 L58 22 L11 40 Z" fill="#d04a35" fill-opacity="0.8"/></svg>)";

// Wall fills the canvas behind everything else. The other objects each bring in a different way of
// drawing: sliced, filled, tinted, faded, rotated, masked, and text with several alignments.
// Changing anything here changes the frame, so the reference has to be drawn anew with it.
constexpr const char* kScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Wall", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "Image", "picture": "wall"}]},
    {"name": "Card", "rect": {"pos": [0, -80], "size": [900, 1300]},
     "components": [{"type": "Image", "picture": "panel", "imageType": "Sliced", "sliceBorder": 40}]},
    {"name": "Title", "rect": {"pos": [0, 700], "size": [900, 140]},
     "components": [{"type": "Text", "text": "Doors 1–30", "fontSize": 88, "bold": true,
                     "color": "#3d2a1f"}]},
    {"name": "Wide", "rect": {"pos": [-200, 560], "size": [300, 80]},
     "components": [{"type": "Text", "text": "Runs past its box", "fontSize": 52, "wrap": false,
                     "alignment": "MiddleLeft", "color": "#2a8c84"}]},
    {"name": "Para", "rect": {"pos": [0, 380], "size": [760, 260]},
     "components": [{"type": "Text", "text": "Find the code behind every door, then type it.",
                     "fontSize": 56, "alignment": "UpperLeft", "color": "#3d2a1f80"}]},
    {"name": "Cell", "rect": {"pos": [-250, 100], "size": [180, 180]},
     "components": [{"type": "Image", "picture": "panel", "imageType": "Sliced", "sliceBorder": 30}],
     "children": [{"name": "Number", "rect": {"pos": [0, 10], "size": [180, 120]},
                   "components": [{"type": "Text", "text": "12", "fontSize": 72, "bold": true,
                                   "color": "#3d2a1f"}]}]},
    {"name": "Dot", "rect": {"pos": [0, 100], "size": [160, 160]},
     "components": [{"type": "Image", "picture": "dot"}]},
    {"name": "Faded", "rect": {"pos": [250, 100], "size": [160, 160]},
     "components": [{"type": "Image", "picture": "dot", "color": "#ffffff60"}]},
    {"name": "Turned", "rect": {"pos": [-250, -200], "size": [120, 200]}, "rotation": 33,
     "components": [{"type": "Image", "picture": "flag", "color": "#ffc533"}]},
    {"name": "Kept", "rect": {"pos": [0, -200], "size": [120, 200]},
     "components": [{"type": "Image", "picture": "flag", "preserveAspect": true}]},
    {"name": "Filled", "rect": {"pos": [250, -200], "size": [200, 60]},
     "components": [{"type": "Image", "picture": "dot", "imageType": "Filled", "fillAmount": 0.6}]},
    {"name": "Mask", "rect": {"pos": [0, -500], "size": [500, 160]},
     "components": [{"type": "Image", "color": "#3d2a1f40", "maskChildren": true}],
     "children": [
       {"name": "Cut", "rect": {"pos": [200, 0], "size": [300, 100]},
        "components": [{"type": "Text", "text": "Cut at the edge", "fontSize": 60,
                        "color": "#ffffff"}]},
       {"name": "Peek", "rect": {"pos": [-260, 30], "size": [160, 160]},
        "components": [{"type": "Image", "picture": "dot"}]}]},
    {"name": "Bar", "rect": {"pos": [0, -800], "size": [1000, 40]},
     "components": [{"type": "Image", "color": "#d04a35"}]}
  ]}]})";

// The frame must stay, pixel for pixel, what the renderer has always drawn:
// the reference was drawn once and is kept beside the tests. Set
// ZV_WRITE_FRAME_REFERENCE to a file name to draw it anew.
TEST(OffscreenPixelsTest, FrameIsExactlyTheReference) {
  // Declared before the engine and so destroyed after it; the directory is there for as long as
  // the engine is.
  test::TempDir dir;
  // An ofstream does not create missing directories, and the write helper would not report the
  // failed open.
  for (const char* sub : {"scenes", "templates", "pictures", "style"})
    std::filesystem::create_directories(dir / sub);
  const auto write = [&](const std::string& rel, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the engine starts.
    std::ofstream(dir / rel) << text;
  };
  write("scenes/build.json", R"(["Scene"])");
  write("scenes/Scene.json", kScene);
  write("pictures/wall.svg", kWall);
  write("pictures/panel.svg", kPanel);
  write("pictures/dot.svg", kDot);
  write("pictures/flag.svg", kFlag);
  write("style/palette.json", R"({"wall": "#808080", "ink": "#000000"})");
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  Engine engine(EngineConfig{dir.path(), dir.path(), true, 1}, registry);
  engine.Boot();
  // The time step is a constant and not measured, so the frame does not depend on how fast the
  // test runs.
  engine.Step(1.0 / 60);

  // Twice: the first frame makes every texture, the second draws from them.
  ASSERT_TRUE(engine.services().offscreen().Render(engine));
  engine.Step(1.0 / 60);
  auto frame = engine.services().offscreen().Render(engine);
  ASSERT_TRUE(frame);
  // The screen is opaque: what alpha the blending leaves behind is never seen,
  // and a PNG would not keep the colour of a translucent pixel exactly.
  for (auto& p : frame->rgba) p |= 0xff000000u;
  // The alpha has been forced to opaque above, so the saved file and a later comparison start from
  // the same pixels. GTEST_SKIP leaves the test here: a run that writes a reference compares
  // nothing. Later runs read offscreen_frame.png from the test data directory, so the new file has
  // to end up there.
  if (const char* out = std::getenv("ZV_WRITE_FRAME_REFERENCE")) {
    ASSERT_TRUE(WritePng(*frame, out));
    GTEST_SKIP() << "reference written to " << out;
  }
  const auto reference = ReadPng(std::filesystem::path(ZV_TEST_DATA) / "offscreen_frame.png");
  ASSERT_TRUE(reference);
  // Fatal, because the loop uses one index for both images and the message below works out a
  // position from the width.
  ASSERT_EQ(frame->width, reference->width);
  ASSERT_EQ(frame->height, reference->height);
  int differ = 0, first = -1;
  for (std::size_t i = 0; i < frame->rgba.size(); ++i) {
    // Exact equality with no tolerance: one step in one colour channel counts as a difference.
    if (frame->rgba[i] == reference->rgba[i]) continue;
    if (first < 0) first = static_cast<int>(i);
    ++differ;
  }
  // Rows are stored one after another, so with a width of 1080 index 2170 is x 10, y 2. If nothing
  // differs, first stays -1 and the message is not built.
  EXPECT_EQ(differ, 0) << "first at x " << first % frame->width << ", y " << first / frame->width;
}

}  // namespace
}  // namespace zv
