/*
 * Reads a controller reference from JSON: null clears it, and a string is loaded at once, with a
 * failed load reported through the naming file's context.
 */
#include "engine/anim/controller_ref.hpp"

namespace zv {

void FieldCodec<AnimatorControllerRef>::Read(const nlohmann::json& j, AnimatorControllerRef& v,
                                             LoadContext& ctx) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_string()) ctx.Fail("expected an animator controller name");
  v.name = j.get<std::string>();
  try {
    v.controller = LoadAnimatorController(v.name, ctx);
  } catch (const LoadError& e) {
    ctx.Fail("animator controller '" + v.name + "' does not load: " + e.what());
  }
}

}  // namespace zv
