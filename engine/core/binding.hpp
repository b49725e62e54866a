#pragma once

#include <vector>

#include "engine/core/registry.hpp"

namespace zv {

class Engine;

// Operations bound to a control in a file ("onClick": [{"target": ..., "component":
// ..., "call": ..., "arg": ...}]), called in order when the control fires.
struct Binding {
  struct Call {
    Ref<Component> target;
    const OpInfo* op = nullptr;
    OpArg arg;
  };
  std::vector<Call> calls;

  bool empty() const { return calls.empty(); }
  // `value` reaches operations that take a float and were bound without an argument
  // (a slider's new value).
  void Invoke(Engine& engine, float value = 0.0f) const;
};

}  // namespace zv
