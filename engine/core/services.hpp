#pragma once

#include <memory>

namespace zv {

class Engine;
class Input;

// The engine's long-lived services, reached by behaviours through their engine.
class Services {
 public:
  explicit Services(Engine& engine);
  ~Services();

  Input& input() { return *input_; }

 private:
  std::unique_ptr<Input> input_;
};

}  // namespace zv
