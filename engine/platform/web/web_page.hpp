#pragma once

#include <string>

namespace zv {

class Engine;

// What the browser page adds to the window: device motion as the
// accelerometer, the page hidden as the app in the background, the history's
// back (the Android back gesture) as the back key, and the game's saves kept
// in the browser's storage. SDL brings the canvas, touches, mouse and keys.
class WebPage {
 public:
  explicit WebPage(Engine& engine);
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  // Once a frame, before the engine steps.
  void Pump();
  // Tells the page what is showing, for its own logs and for browser tests.
  void Shown(const std::string& scene);
  // The game has quit; a page cannot close itself, so it offers to start again.
  void Closed();

 private:
  Engine& engine_;
  std::string scene_;
};

}  // namespace zv
