#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Shares a picture of the level screen with a challenge text: the share
// button and the coin bar step aside and the watermark comes in for the one
// frame that is captured, the picture is kept in the data folder, and the
// desktop is handed the file.
class ShareScreenController : public Component {
 public:
  static constexpr const char* kScreenshotName = "Zorvane_highscore.png";
  static constexpr const char* kShareSubject = "I challenge you to beat my high score in Zorvane";

  // Scene data. An empty `topPanel` means the level screen's coin bar.
  Ref<GameObject> shareButton;
  Ref<GameObject> topPanel;
  Ref<GameObject> watermark;
  std::string storeLink = "https://example.org/zorvane/store";

  // Set by each capture.
  std::string screenshotName;
  std::string shareSubject;
  std::string shareMessage;

  static void Describe(FieldSet& f);
  void OnDisable() override;

  void captureScreenshot();

 private:
  struct Look {
    Ref<GameObject> object;
    bool active = false;
  };
  Routine Share();
  void Restore();
  void HandOver(const std::filesystem::path& file) const;

  bool capturing_ = false;
  // What the capture changed, to be put back as it was.
  std::vector<Look> before_;
};

}  // namespace zv
