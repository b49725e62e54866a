#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace zv {
class Engine;
}

namespace zv::analytics {

// Work the service finishes "later": posted now, run on the game's main loop
// before the next frame's updates, the way a real service's completions come
// back some time after the call.
class LoopQueue {
 public:
  explicit LoopQueue(Engine& engine);
  void Post(std::function<void()> fn);

 private:
  using Posted = std::vector<std::function<void()>>;
  // The engine's frame hook outlives a queue that is replaced, so it holds the
  // work only weakly.
  std::shared_ptr<Posted> posted_ = std::make_shared<Posted>();
};

}  // namespace zv::analytics
