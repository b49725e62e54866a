#include "engine/platform/window.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/render/frame_renderer.hpp"

namespace zv {
namespace {

// A size that a scale animation passes through is drawn stretched from the last
// texture until it has held this many frames (see SizeSettler).
constexpr int kSettleFrames = 3;

bool DrawsNowhere(std::string_view driver) {
  return driver == "dummy" || driver == "offscreen" || driver == "evdev";
}

}  // namespace

bool Window::HasDisplay(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = SDL_GetError();
  } else {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool real = driver && !DrawsNowhere(driver);
    if (!real) why = std::string("only the display-less '") + (driver ? driver : "?") + "' driver";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (real) return true;
  }
  why = "no display (" + why +
        "): set DISPLAY or WAYLAND_DISPLAY to a running display (or start the game under "
        "xvfb-run), or run it with --headless";
  return false;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options,
                                     const std::filesystem::path& assetsDir) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    spdlog::warn("window: no display: {}", SDL_GetError());
    return nullptr;
  }
  // The picture is 2D, drawn in order: with no depth or stencil buffer asked
  // for, the driver keeps none of the window's size beside the colour buffers.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(90, options.width), std::max(160, options.height),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    spdlog::warn("window: cannot open a window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(
      window, -1, SDL_RENDERER_ACCELERATED | (options.paced ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (renderer == nullptr) {
    spdlog::info("window: no accelerated renderer ({}); drawing in software", SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    spdlog::warn("window: no renderer: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  spdlog::info("window: {}x{} on the {} renderer{}", options.width, options.height, info.name,
               vsync ? " with vsync" : "");
  SDL_RenderSetLogicalSize(renderer, FrameRenderer::kLogicalWidth, FrameRenderer::kLogicalHeight);
  return std::unique_ptr<Window>(new Window(window, renderer, vsync, options, assetsDir));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync, const WindowOptions& options,
               const std::filesystem::path& assetsDir)
    : window_(window),
      renderer_(renderer),
      vsync_(vsync),
      followFocus_(options.followFocus),
      paced_(options.paced),
      frame_(std::make_unique<FrameRenderer>(renderer, assetsDir, kSettleFrames)),
      lastFrame_(Now()) {}

Window::~Window() {
  // The textures go with the renderer that made them, and it with its window.
  frame_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double Window::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool Window::PumpEvents(Engine& engine) {
  Input& input = engine.services().input();
  // With a logical size set, SDL's renderer has already rescaled the mouse
  // events to the logical screen; converting them again would put every click
  // off the canvas.
  const auto toLogical = [](int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)};
  };
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (input_.Handle(event, input, toLogical)) {
      case WindowInput::Action::kClose:
        open = false;
        break;
      case WindowInput::Action::kToggleFullscreen:
        ToggleFullscreen();
        redraw_ = true;
        break;
      // A window that comes back may have lost what it showed without saying so.
      case WindowInput::Action::kBackground:
        if (followFocus_) engine.SetPaused(true);
        redraw_ = true;
        break;
      case WindowInput::Action::kForeground:
        if (followFocus_) engine.SetPaused(false);
        redraw_ = true;
        break;
      case WindowInput::Action::kRedraw:
        redraw_ = true;
        break;
      case WindowInput::Action::kNone:
        break;
    }
  }
  input_.Tick(input);
  return open;
}

void Window::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    spdlog::warn("window: cannot change fullscreen: {}", SDL_GetError());
}

bool Window::Present(Engine& engine) {
  // The frame is worked out in full either way: that is what tells a still
  // screen, and what lets a size that has come to rest be rasterised on time.
  const bool draw = frame_->Prepare(engine) || redraw_;
  if (draw) {
    frame_->Submit();
    SDL_RenderPresent(renderer_);
    frame_->MarkShown();
    redraw_ = false;
  }
  WaitForNextFrame(draw);
  return draw;
}

void Window::WaitForNextFrame(bool shown) {
  const double left = kFrameSeconds - (Now() - lastFrame_);
  if (paced_ && left > 0.001) {
    const auto ms = static_cast<Uint32>(left * 1000.0);
    // Vsync that a driver claims but does not keep would spin; the wait costs
    // nothing when it does. While frames are shown they keep their pace; a still
    // screen wakes at once for the player's next event.
    if (shown) {
      SDL_Delay(ms);
    } else {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    }
  }
  lastFrame_ = Now();
}

std::optional<Pixels> Window::Capture(Engine& engine) {
  frame_->Draw(engine);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  Pixels out;
  out.width = static_cast<int>(std::lround(viewport.w * sx));
  out.height = static_cast<int>(std::lround(viewport.h * sy));
  if (out.width <= 0 || out.height <= 0) return std::nullopt;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height);
  // Without a rectangle SDL reads the whole viewport: the canvas, bars left out.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.rgba.data(),
                           out.width * 4) != 0) {
    spdlog::warn("window: cannot read the frame: {}", SDL_GetError());
    return std::nullopt;
  }
  for (auto& p : out.rgba) p |= 0xff000000u;  // the screen is opaque whatever the back buffer holds
  return out;
}

}  // namespace zv
