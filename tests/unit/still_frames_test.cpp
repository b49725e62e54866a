#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/engine_components.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr const char* kRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"
  viewBox="0 0 100 100"><rect width="100" height="100" fill="#ff0000"/></svg>)";
constexpr const char* kQuarter = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"
  viewBox="0 0 100 100"><rect width="100" height="100" fill="#00ffff"/>
  <rect width="50" height="50" fill="#ffff00"/></svg>)";
// Soft edges, so that a picture drawn stretched from another size shows it.
constexpr const char* kRing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"
  viewBox="0 0 100 100"><circle cx="50" cy="50" r="40" fill="none" stroke="#2040c0"
  stroke-width="7"/></svg>)";

constexpr const char* kScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Solid", "rect": {"pos": [-300, 600], "size": [200, 200]},
     "components": [{"type": "Image", "picture": "red"}]},
    {"name": "Tinted", "rect": {"pos": [-300, 300], "size": [200, 200]},
     "components": [{"type": "Image", "picture": "red", "color": "#00ff0080"}]},
    {"name": "Ring", "rect": {"pos": [200, 600], "size": [200, 200]}, "rotation": 30,
     "components": [{"type": "Image", "picture": "ring"}]},
    {"name": "Mask", "rect": {"pos": [0, -300], "size": [200, 200]},
     "components": [{"type": "Image", "color": "#000000", "maskChildren": true}],
     "children": [{"name": "Wide", "rect": {"size": [600, 100]},
                   "components": [{"type": "Image", "picture": "quarter"}]}]},
    {"name": "Label", "rect": {"pos": [0, -650], "size": [800, 200]},
     "components": [{"type": "Text", "text": "HI", "fontSize": 120, "color": "#000000"}]}
  ]}]})";

// A software renderer on a canvas-sized surface, as the window draws but readable.
struct SoftwareOutput {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, FrameRenderer::kLogicalWidth, FrameRenderer::kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;

  SoftwareOutput() {
    if (renderer)
      SDL_RenderSetLogicalSize(renderer, FrameRenderer::kLogicalWidth,
                               FrameRenderer::kLogicalHeight);
  }
  ~SoftwareOutput() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  std::vector<std::uint32_t> Read() const {
    SDL_RenderFlush(renderer);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y)
      std::memcpy(&out[static_cast<std::size_t>(y) * surface->w],
                  static_cast<const char*>(surface->pixels) + y * surface->pitch,
                  static_cast<std::size_t>(surface->w) * 4);
    return out;
  }
};

class StillFramesTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
  SoftwareOutput output;

  StillFramesTest() {
    for (const char* sub : {"scenes", "templates", "pictures", "style"})
      std::filesystem::create_directories(dir / sub);
    Write("scenes/build.json", R"(["Scene"])");
    Write("scenes/Scene.json", kScene);
    Write("pictures/red.svg", kRed);
    Write("pictures/quarter.svg", kQuarter);
    Write("pictures/ring.svg", kRing);
    Write("style/palette.json", R"({"wall": "#808080", "ink": "#000000"})");
    RegisterEngineComponents(registry);
    engine = std::make_unique<Engine>(EngineConfig{dir.path(), dir.path(), true, 1}, registry);
    engine->Boot();
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  GameObject& At(const char* path) { return *engine->Find(path); }
};

// Frames played one after another as the window plays them, each either shown
// or left undrawn. A frame left undrawn must be what drawing it in full gives,
// pixel for pixel; a frame that visibly changes must be shown.
TEST_F(StillFramesTest, EveryFrameLeftUndrawnIsTheFrameShowing) {
  ASSERT_NE(output.renderer, nullptr);
  // Sizes settle as in the window: a new size is drawn stretched for a few frames.
  FrameRenderer frames(output.renderer, dir.path(), 3);
  enum Expect { kShown, kStill };
  struct Step {
    const char* what;
    std::function<void()> change;
    Expect expect;
  };
  const auto nothing = [] {};
  GameObject& tinted = At("Canvas/Tinted");  // found while it is active
  const Step steps[] = {
      {"first frame", nothing, kShown},
      {"nothing moves", nothing, kStill},
      {"nothing moves again", nothing, kStill},
      {"a picture moves",
       [&] {
         At("Canvas/Solid").SetAnchoredPosition({-260, 600});
       },
       kShown},
      {"it stays", nothing, kStill},
      {"a label's text changes", [&] { At("Canvas/Label").GetComponent<Text>()->text = "HO"; },
       kShown},
      // A new size is drawn from the last texture until it has held for three
      // frames; it is then rasterised and shown.
      {"a label's size changes", [&] { At("Canvas/Label").GetComponent<Text>()->fontSize = 100; },
       kStill},
      {"the new size holds", nothing, kStill},
      {"the new size has held for three frames", nothing, kShown},
      {"the label has settled", nothing, kStill},
      {"a tint fades", [&] { At("Canvas/Tinted").GetComponent<Image>()->color.a = 0.25f; }, kShown},
      {"a picture grows",
       [&] {
         At("Canvas/Ring").SetLocalScale({1.3f, 1.3f, 1});
       },
       kShown},
      // Drawn stretched from the old texture at once, then sharp once settled.
      {"the grown size holds", nothing, kStill},
      {"the grown size has held for three frames", nothing, kShown},
      {"the grown size has settled", nothing, kStill},
      {"a picture is hidden", [&] { tinted.SetActive(false); }, kShown},
      {"and shown again", [&] { tinted.SetActive(true); }, kShown},
      {"a picture is swapped",
       [&] { At("Canvas/Solid").GetComponent<Image>()->picture = PictureRef{"quarter"}; }, kShown},
      {"a mask narrows",
       [&] {
         At("Canvas/Mask").rect().sizeDelta = {120, 200};
       },
       kShown},
      {"a masked child moves under it",
       [&] {
         At("Canvas/Mask/Wide").SetAnchoredPosition({30, 0});
       },
       kShown},
      {"a turn", [&] { At("Canvas/Ring").SetLocalRotation(45); }, kShown},
  };
  std::vector<std::uint32_t> showing;
  int shown = 0, still = 0;
  auto play = [&](const Step& step) {
    step.change();
    engine->Step(1.0 / 60);
    const bool draw = frames.Prepare(*engine);
    frames.Submit();  // the full redraw, drawn either way to compare with
    const auto full = output.Read();
    if (draw) {
      frames.MarkShown();
      showing = full;
      ++shown;
    } else {
      EXPECT_TRUE(full == showing) << step.what << ": left undrawn, but a redraw differs";
      ++still;
    }
    EXPECT_EQ(draw, step.expect == kShown) << step.what;
  };
  for (const Step& step : steps) play(step);
  // Long enough for the renderer's own housekeeping to come round.
  for (int i = 0; i < 70; ++i) play({"a long still stretch", nothing, kStill});
  EXPECT_GT(still, 70);
  EXPECT_GT(shown, 12);

  // A screen that lost what it showed is drawn again, though nothing moved.
  frames.ForgetShown();
  EXPECT_TRUE(frames.Prepare(*engine));
}

}  // namespace
}  // namespace zv
