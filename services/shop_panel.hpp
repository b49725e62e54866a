#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

// The coin shop panel: the watch-ad offer and, in one of its two variants, the
// offers to follow the game's maker on Instagram or Facebook. A follow tries
// the network's app first and falls back to its web page when the game is
// still in front a second later.
class ShopPanel : public PanelPopUp {
 public:
  static constexpr float kAppLinkWait = 1.0f;

  // Scene data.
  Ref<GameObject> followInstaButton;
  Ref<GameObject> followFbButton;
  std::string instaAppLink = "https://example.org/instagram/_u/zorvane";
  std::string instaWebLink = "https://example.org/instagram/zorvane";
  std::string fbAppLink = "https://example.org/facebook/app/zorvane";
  std::string fbWebLink = "https://example.org/facebook/zorvane";

  // Set when the app goes to the background or comes back while the panel
  // exists; cleared when a follow starts.
  bool leftApp = false;

  static void Describe(FieldSet& f);
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  void FollowInsta();
  void FollowFB();
  void CloseShopPanel();

 private:
  void Follow(const Ref<GameObject>& button, const std::string& appLink,
              const std::string& webLink);
  Routine OpenWebUnlessLeft(std::string webLink);
};

}  // namespace zv
