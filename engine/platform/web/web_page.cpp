#include "engine/platform/web/web_page.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <spdlog/spdlog.h>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"

namespace zv {
namespace {

constexpr double kGravity = 9.80665;

EM_JS(int, zv_page_take_back_presses, (), { return Module.zvPage.takeBackPresses(); });
EM_JS(void, zv_page_shown, (const char* scene), { Module.zvPage.shown(UTF8ToString(scene)); });
EM_JS(void, zv_page_closed, (), { Module.zvPage.closed(); });
EM_JS(void, zv_page_save_now, (), { Module.zvPage.saveNow(); });

// Browsers report the reaction to gravity in m/s², +z out of a screen lying
// face up; phone engines report g with -z there, and so do our puzzles.
EM_BOOL OnMotion(int, const EmscriptenDeviceMotionEvent* event, void* data) {
  auto& engine = *static_cast<Engine*>(data);
  engine.services().input().SetAcceleration(
      {static_cast<float>(-event->accelerationIncludingGravityX / kGravity),
       static_cast<float>(-event->accelerationIncludingGravityY / kGravity),
       static_cast<float>(-event->accelerationIncludingGravityZ / kGravity)});
  return EM_FALSE;
}

// Runs in the browser's event, not on the next frame: a hidden page gets no
// more frames, and going to the background has work to do before that
// (reminders to schedule, saves to keep).
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
  auto& engine = *static_cast<Engine*>(data);
  const bool hidden = event->hidden != 0;
  spdlog::info("page: {}", hidden ? "hidden, the app goes to the background" : "shown again");
  engine.SetPaused(hidden);
  if (hidden) zv_page_save_now();
  return EM_FALSE;
}

}  // namespace

WebPage::WebPage(Engine& engine) : engine_(engine) {
  emscripten_set_devicemotion_callback(&engine_, EM_FALSE, OnMotion);
  emscripten_set_visibilitychange_callback(&engine_, EM_FALSE, OnVisibility);
}

WebPage::~WebPage() {
  emscripten_set_devicemotion_callback(nullptr, EM_FALSE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
}

void WebPage::Pump() {
  for (int presses = zv_page_take_back_presses(); presses > 0; --presses)
    engine_.services().input().BackKey();
}

void WebPage::Shown(const std::string& scene) {
  if (scene == scene_) return;
  scene_ = scene;
  zv_page_shown(scene.c_str());
}

void WebPage::Closed() {
  zv_page_closed();
}

}  // namespace zv
