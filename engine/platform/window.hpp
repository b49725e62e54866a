#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/window_input.hpp"
#include "engine/render/pixels.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace zv {

class Engine;
class FrameRenderer;

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Zorvane";
  // Scripts run on their own clock and say themselves when the app goes to the
  // background; the window's focus then must not pause the game.
  bool followFocus = true;
  // Keeps to 60 frames a second; benchmarks run frames back to back.
  bool paced = true;
};

// The desktop window: a resizable, phone-shaped view of the 1080 × 1920 canvas,
// letterboxed into whatever size the window has, drawn at up to 60 frames a
// second, and only when the picture changes: a still screen stays as shown.
class Window {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // Whether a real display is there to open a window on. SDL falls back to
  // drivers that draw nowhere (and one of them leaks memory every frame), so
  // those count as none; `why` says how to get one.
  static bool HasDisplay(std::string& why);
  // Null (logged) when there is no display to open a window on.
  static std::unique_ptr<Window> Open(const WindowOptions& options,
                                      const std::filesystem::path& assetsDir);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Feeds the events since the last call to the engine (pointer, keys, pause);
  // false once the player has closed the window.
  bool PumpEvents(Engine& engine);
  // Draws the engine's frame and shows it, unless it is the very frame already
  // showing; then waits out the rest of the frame's 1/60 s when the display did
  // not (no vsync), or, with nothing shown, until then or the next event. True
  // when the frame was drawn and shown.
  bool Present(Engine& engine);
  // The next Present draws and shows its frame even when it is the one showing.
  void RedrawNext() { redraw_ = true; }
  // The engine's frame as the window draws it, the letterbox left out, in the
  // window's own pixels; drawn anew but not shown.
  std::optional<Pixels> Capture(Engine& engine);
  // Seconds on a steady clock, for the frame loop's deltas.
  static double Now();
  bool vsync() const { return vsync_; }

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync, const WindowOptions& options,
         const std::filesystem::path& assetsDir);
  void ToggleFullscreen();
  void WaitForNextFrame(bool shown);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool vsync_;
  bool followFocus_;
  bool paced_;
  std::unique_ptr<FrameRenderer> frame_;
  WindowInput input_;
  double lastFrame_ = 0;
  bool redraw_ = true;
};

}  // namespace zv
