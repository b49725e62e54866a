#include <emscripten.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

#include "app/window_loop.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/web/web_page.hpp"
#include "engine/platform/window.hpp"

namespace zv {
namespace {

// A frame longer than this (a tab that was away, a slow phone) counts as this
// long, so the game does not leap ahead.
constexpr double kMaxDelta = 0.1;

// The browser calls Frame once per display frame; the loop lives as long as
// the page.
struct PageLoop {
  Engine& engine;
  std::unique_ptr<Window> window;
  std::unique_ptr<WebPage> page;
  double last = 0;
};

EM_JS(void, zv_page_frame_took, (double ms), { Module.zvPage.frameTook(ms); });
EM_JS(int, zv_page_wants_redraw, (), { return Module.zvPage.wantsRedraw() ? 1 : 0; });

void Frame(void* data) {
  auto& loop = *static_cast<PageLoop*>(data);
  if (loop.engine.quitRequested()) {
    emscripten_cancel_main_loop();
    loop.page->Closed();
    return;
  }
  const double begin = Window::Now();
  loop.window->PumpEvents(loop.engine);
  loop.page->Pump();
  loop.engine.Step(std::clamp(begin - loop.last, 0.0, kMaxDelta), std::max(0.0, begin - loop.last));
  loop.last = begin;
  if (zv_page_wants_redraw()) loop.window->RedrawNext();
  loop.window->Present(loop.engine);
  zv_page_frame_took((Window::Now() - begin) * 1000.0);
  loop.page->Shown(loop.engine.activeScene().name());
}

}  // namespace

bool DisplayAvailable() {
  return true;
}

int RunInWindow(Engine& engine, const AppOptions& options, double lastStep) {
  WindowOptions windowOptions;
  windowOptions.width = options.windowWidth;
  windowOptions.height = options.windowHeight;
  // The page says itself when it is hidden (WebPage); losing the keyboard focus
  // to the address bar is not going to the background.
  windowOptions.followFocus = false;
  // The browser paces the frames; waiting in a frame would freeze the page.
  windowOptions.paced = false;
  auto window = Window::Open(windowOptions, engine.config().assetsDir);
  if (!window) {
    spdlog::error("the page's canvas could not be opened");
    return 1;
  }
  auto* loop = new PageLoop{engine, std::move(window), std::make_unique<WebPage>(engine),
                            std::min(lastStep, Window::Now())};
  // Never returns: the page runs Frame from now on, and the caller's stack,
  // with the engine on it, stays as it is.
  emscripten_set_main_loop_arg(Frame, loop, 0, 1);
  return 0;
}

}  // namespace zv
