#pragma once

#include <memory>

namespace zv {

class Engine;

// The engine's long-lived services, reached by behaviours through their engine.
class Services {
 public:
  explicit Services(Engine& engine);
  ~Services();

 private:
  Engine& engine_;
};

}  // namespace zv
