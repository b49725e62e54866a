#pragma once

#include <functional>
#include <string>

#include "engine/core/object.hpp"

namespace zv {
class Engine;
class GameObject;
}  // namespace zv

namespace zv::ads {

// What a full-screen test ad puts on the phone: a screen over everything, with
// its creative, a countdown and a close button ("Dismiss") that takes taps only
// once the countdown has ended. Showing it pauses the app, as a phone does when
// an ad's own screen takes over, and closing it brings the app back; the app
// going to the background and returning meanwhile leaves the ad in front. While
// the app is paused the overlay still counts down and takes the finger, since it
// is not part of the paused game. An app in the background cannot put an ad on
// the screen.
class FullScreenOverlay {
 public:
  static constexpr const char* kTemplate = "ads/full_screen_ad";

  struct Show {
    std::string format;                // shown on the overlay: "Interstitial", "Rewarded", ...
    std::string picture;               // the creative
    std::string note;                  // the line under it
    float seconds = 5;                 // the countdown
    std::function<void()> onFinished;  // the countdown ended: the ad was watched
    std::function<void()> onClosed;
  };

  explicit FullScreenOverlay(Engine& engine);

  bool showing() const { return static_cast<bool>(screen_); }
  // False, and nothing shown, while another full-screen ad is up or the app is
  // in the background.
  bool Present(Show show);
  // Counts down and, while the app is in the background, feeds it the finger.
  void Tick();

 private:
  void Close();
  void Refresh(double left);

  Engine& engine_;
  Ref<GameObject> screen_;
  Show show_;
  double endsAt_ = 0;
  bool finished_ = false;
};

}  // namespace zv::ads
