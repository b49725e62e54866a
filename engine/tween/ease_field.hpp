#pragma once

#include "engine/core/fields.hpp"
#include "engine/tween/ease.hpp"

namespace zv {

// Scene files name eases by their enumerator names ("OutBack").
template <>
struct FieldCodec<Ease> : PlainCopy<Ease> {
  static void Read(const nlohmann::json& j, Ease& v, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected an ease name");
    const auto e = EaseFromName(j.get<std::string>());
    if (!e) ctx.Fail("unknown ease '" + j.get<std::string>() + "'");
    v = *e;
  }
};

}  // namespace zv
