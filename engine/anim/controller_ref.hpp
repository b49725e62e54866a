#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// An animator controller named in a file: assets/animations/<name>.json, read
// and checked when the file that names it loads. Copies share the controller.
struct AnimatorControllerRef {
  std::string name;
  std::shared_ptr<const AnimatorController> controller;
  explicit operator bool() const { return controller != nullptr; }
};

template <>
struct FieldCodec<AnimatorControllerRef> : PlainCopy<AnimatorControllerRef> {
  static void Read(const nlohmann::json& j, AnimatorControllerRef& v, LoadContext& ctx);
};

}  // namespace zv
