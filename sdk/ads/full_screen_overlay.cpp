/*
 * Runs one ad screen at a time against the real clock. Present builds the screen from its
 * template, fixes the end time and covers the engine; Tick refreshes the countdown and unlocks the
 * dismiss button at zero; a tap on that button runs Close, which undoes it all. A set screen_
 * means an ad is up, and finished_ decides whether it may be closed.
 */
#include "sdk/ads/full_screen_overlay.hpp"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/templates.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"

namespace zv::ads {
namespace {

constexpr const char* kDismiss = "Dismiss";
constexpr const char* kWaitingPicture = "button_disabled";
constexpr const char* kReadyPicture = "button_secondary";

// Gives null when the object or its component is missing, so callers test the result and a
// template lacking a part still shows the rest.
template <class T>
T* Part(GameObject& screen, const char* name) {
  GameObject* g = screen.FindDeep(name, false);
  return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace

FullScreenOverlay::FullScreenOverlay(Engine& engine) : engine_(engine) {}

bool FullScreenOverlay::Present(Show show) {
  if (showing() || engine_.inBackground()) return false;
  GameObject* screen = engine_.Instantiate(engine_.templates().Get(kTemplate));
  engine_.DontDestroyOnLoad(screen);
  screen_ = screen;
  show_ = std::move(show);
  finished_ = false;
  // An end time rather than a running sum, so uneven or skipped frames do not stretch the
  // countdown: 10 s begun at 42.0 ends at 52.0.
  endsAt_ = engine_.clock().realtimeSinceStartup() + show_.seconds;
  if (Text* format = Part<Text>(*screen, "Format")) format->text = "Test ad · " + show_.format;
  if (Image* creative = Part<Image>(*screen, "Creative")) creative->picture = {show_.picture};
  if (Text* note = Part<Text>(*screen, "Note")) note->text = show_.note;
  if (Button* dismiss = Part<Button>(*screen, kDismiss)) {
    dismiss->interactable = false;
    dismiss->listeners.push_back([this] { Close(); });
  }
  Refresh(show_.seconds);
  spdlog::info("test ads: showing {} ({} s)", show_.format, show_.seconds);
  engine_.SetCovered(true);
  return true;
}

void FullScreenOverlay::Tick() {
  GameObject* screen = screen_.get();
  if (!screen) return;
  const double left = endsAt_ - engine_.clock().realtimeSinceStartup();
  Refresh(left);
  if (left <= 0 && !finished_) {
    // Set before the callback, so the end is reported once although `left` stays at or below zero
    // in later frames.
    finished_ = true;
    if (Button* dismiss = Part<Button>(*screen, kDismiss)) dismiss->interactable = true;
    if (show_.onFinished) show_.onFinished();
  }
  // The paused game handles no input; the ad's screen does.
  if (engine_.paused() && screen_) {
    engine_.services().events().Process();
    engine_.services().input().EndFrame();
  }
}

void FullScreenOverlay::Refresh(double left) {
  GameObject* screen = screen_.get();
  if (!screen) return;
  // Seconds are rounded up: 2.7 left reads "3" and 0.2 reads "1", so the label does not show 0
  // before it turns to "Close".
  const bool waiting = left > 0;
  if (Text* label = Part<Text>(*screen, "Label"))
    label->text = waiting ? std::to_string(static_cast<int>(std::ceil(left))) : "Close";
  if (Image* face = Part<Image>(*screen, kDismiss))
    face->picture = {waiting ? kWaitingPicture : kReadyPicture};
}

void FullScreenOverlay::Close() {
  GameObject* screen = screen_.get();
  // Holds the countdown rule even if the button's listener is called early, and makes a second
  // call harmless.
  if (!screen || !finished_) return;
  screen->SetActive(false);
  engine_.Destroy(screen);
  screen_ = nullptr;
  // The show is moved out and the screen cleared before onClosed runs, so that handler finds
  // showing() false and may present another ad without its data being wiped here.
  Show closed = std::move(show_);
  show_ = {};
  spdlog::info("test ads: {} closed", closed.format);
  engine_.SetCovered(false);
  if (closed.onClosed) closed.onClosed();
}

}  // namespace zv::ads
