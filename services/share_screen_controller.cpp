/*
 * Captures the screen with the share button and coin bar hidden and the watermark shown, then
 * saves and opens the picture. captureScreenshot fills in the texts, records each object's state
 * in before_ and starts Share, which waits for the end of the frame, renders, restores the screen,
 * encodes, saves and hands over the file. Restore empties before_ and clears capturing_; both
 * Share and OnDisable call it, and a second call finds nothing left to put back.
 */
#include "services/share_screen_controller.hpp"

#include <spdlog/spdlog.h>

#include "economy/top_panel_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/files/atomic_file.hpp"
#include "engine/platform/open_url.hpp"
#include "engine/render/offscreen_renderer.hpp"
#include "services/share_png.hpp"

namespace zv {
namespace {

constexpr const char* kMessage =
    "Can you find the Zorvane to escape this room?. Get the Zorvane app from the link below. ";

}  // namespace

void ShareScreenController::Describe(FieldSet& f) {
  f.field("shareButton", &ShareScreenController::shareButton)
      .field("topPanel", &ShareScreenController::topPanel)
      .field("watermark", &ShareScreenController::watermark)
      .field("storeLink", &ShareScreenController::storeLink)
      .op("captureScreenshot", &ShareScreenController::captureScreenshot);
}

void ShareScreenController::captureScreenshot() {
  // A request during a running capture is dropped. Otherwise before_ would be refilled with the
  // already changed states and the original ones lost.
  if (capturing_) return;
  screenshotName = kScreenshotName;
  shareSubject = kShareSubject;
  shareMessage = std::string(kMessage) + "\nCheers\n" + storeLink;

  Ref<GameObject> coinBar = topPanel;
  if (!coinBar && TopPanelScript::instance) coinBar = &TopPanelScript::instance->gameObject();
  before_.clear();
  const auto set = [this](const Ref<GameObject>& object, bool active) {
    if (!object) return;
    // The old state has to be recorded before SetActive, so that an object that was already hidden
    // stays hidden after Restore.
    before_.push_back({object, object->activeSelf()});
    object->SetActive(active);
  };
  set(shareButton, false);
  set(coinBar, false);
  set(watermark, true);
  capturing_ = true;
  StartCoroutine(Share());
}

// The capture must never leave the watermark up, even when this object goes
// away before the end of the frame.
void ShareScreenController::OnDisable() {
  Restore();
}

void ShareScreenController::Restore() {
  for (const Look& look : before_) {
    if (look.object) look.object->SetActive(look.active);
  }
  before_.clear();
  capturing_ = false;
}

Routine ShareScreenController::Share() {
  co_await WaitForEndOfFrame{};
  const auto frame = engine().services().offscreen().Render(engine());
  // Restoring comes before encoding and saving, so a failure below still leaves the screen as it
  // was.
  Restore();
  const std::filesystem::path file = engine().config().dataDir / screenshotName;
  const auto png = frame ? EncodeOpaquePng(*frame) : std::nullopt;
  // A missing frame leaves png empty, and the || then skips the write.
  if (!png || !WriteFileAtomically(file, *png)) {
    spdlog::warn("share: the picture could not be saved");
    co_return;
  }
  HandOver(file);
}

// The desktop has no share sheet: the picture goes to its default viewer and
// the texts to the log, where they can be copied from.
void ShareScreenController::HandOver(const std::filesystem::path& file) const {
  spdlog::info("share via: subject '{}', message '{}'", shareSubject, shareMessage);
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  // If the absolute path cannot be worked out, ec is set and the path is opened as it was built.
  OpenFile(engine(), ec ? file : absolute);
}

}  // namespace zv
