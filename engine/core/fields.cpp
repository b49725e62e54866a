/*
 * Turns JSON values into vectors, colours, asset references and bound calls, and runs those calls
 * later. A mismatch goes to ctx.Fail, and the code after a check relies on Fail not returning.
 * Asset names are checked while loading. A binding loads in two steps: its operation and argument
 * are settled during Read, while its target is looked up in a deferred step. Invoke then works
 * from what both steps stored.
 */
#include "engine/core/fields.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/engine.hpp"
#include "engine/core/templates.hpp"

namespace zv {

namespace {
// The type check has to come first, because the JSON library's get<float> would quietly turn true
// into 1.
float Num(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number in the list");
  return j.get<float>();
}
}  // namespace

Vec2 ReadVec2(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_array() || j.size() != 2) ctx.Fail("expected [x, y]");
  return {Num(j[0], ctx), Num(j[1], ctx)};
}

// A missing z becomes 0, so [3, 4] reads as (3, 4, 0).
Vec3 ReadVec3(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_array() || (j.size() != 2 && j.size() != 3)) ctx.Fail("expected [x, y] or [x, y, z]");
  return {Num(j[0], ctx), Num(j[1], ctx), j.size() == 3 ? Num(j[2], ctx) : 0.0f};
}

// List channels are taken as given, with 1 as full strength and no clamping, while hex pairs are
// divided by 255. Missing alpha means opaque in both forms.
Color ReadColor(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_array()) {
    if (j.size() != 3 && j.size() != 4) ctx.Fail("expected [r, g, b] or [r, g, b, a]");
    return {Num(j[0], ctx), Num(j[1], ctx), Num(j[2], ctx), j.size() == 4 ? Num(j[3], ctx) : 1.0f};
  }
  if (!j.is_string()) ctx.Fail("expected a colour");
  const std::string s = j.get<std::string>();
  static constexpr std::pair<const char*, Color> kNamed[] = {
      {"white", Color::White()}, {"red", Color::Red()},         {"green", Color::Green()},
      {"cyan", Color::Cyan()},   {"magenta", Color::Magenta()}, {"yellow", Color::Yellow()},
      {"black", Color::Black()}, {"clear", Color::Clear()}};
  for (auto& [name, c] : kNamed)
    if (s == name) return c;
  // The built-in names were tried first, so a palette entry that reuses one of them is not reached
  // from here.
  if (!s.starts_with('#')) {
    if (const auto styled = ctx.templates().palette().Find(s)) return *styled;
    ctx.Fail("no colour named '" + s + "', built in or in style/palette.json");
  }
  // Checking every digit here matters because std::stoi stops at the first character it can't use:
  // "1g" would pass as 1.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
      s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    ctx.Fail("colour '" + s + "' is not #rrggbb or #rrggbbaa");
  auto byte = [&](std::size_t at) {
    return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
  };
  // The offsets skip the '#'. For example "#ff8000" gives 255/255 = 1, 128/255 = about 0.5 and 0,
  // with alpha 1.
  return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
}

// Null clears the reference. Otherwise the template is fetched at once, and the reference keeps a
// bare pointer to what the library returned, so it doesn't own the template.
void FieldCodec<TemplateRef>::Read(const nlohmann::json& j, TemplateRef& v, LoadContext& ctx) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_string()) ctx.Fail("expected a template name");
  v.name = j.get<std::string>();
  try {
    v.prefab = &ctx.templates().Get(v.name);
  } catch (const LoadError& e) {
    // The error is raised again through this context so that the message names the template this
    // field asked for as well as the inner cause.
    ctx.Fail(std::string("template '") + v.name + "' does not load: " + e.what());
  }
}

// Only the name is kept; the file is looked for but not opened. Null is refused here, unlike for
// templates and pictures.
void FieldCodec<SoundRef>::Read(const nlohmann::json& j, SoundRef& v, LoadContext& ctx) {
  if (!j.is_string()) ctx.Fail("expected a sound name");
  v.name = j.get<std::string>();
  if (!std::filesystem::exists(ctx.assets() / "sound" / (v.name + ".wav")))
    ctx.Fail("no sound 'sound/" + v.name + ".wav'");
}

void FieldCodec<PictureRef>::Read(const nlohmann::json& j, PictureRef& v, LoadContext& ctx) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_string()) ctx.Fail("expected a picture name");
  v.name = j.get<std::string>();
  if (!ctx.templates().pictures().Has(v.name)) ctx.Fail("no picture '" + v.name + "'");
}

void FieldCodec<Binding>::Read(const nlohmann::json& j, Binding& v, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail("expected a list of calls");
  // The list gets its full size before the loop because the deferred steps below hold references
  // to its elements. Growing or replacing it before they run would leave those references
  // dangling.
  v.calls.assign(j.size(), Binding::Call{});
  for (std::size_t i = 0; i < j.size(); ++i) {
    const auto& e = j[i];
    if (!e.is_object() || !e.contains("target") || !e.contains("component") || !e.contains("call"))
      ctx.Fail("a call needs \"target\", \"component\" and \"call\"");
    // Extra keys are refused so that a misspelt "arg" is reported instead of being dropped.
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "target" && it.key() != "component" && it.key() != "call" &&
          it.key() != "arg")
        ctx.Fail("unknown key '" + it.key() + "' in a call");
    if (!e["target"].is_string() || !e["component"].is_string() || !e["call"].is_string())
      ctx.Fail("\"target\", \"component\" and \"call\" must be strings");
    const std::string target = e["target"].get<std::string>();
    const std::string type = e["component"].get<std::string>();
    const std::string opName = e["call"].get<std::string>();
    const TypeInfo* info = ctx.registry().Find(type);
    if (!info) ctx.Fail("unknown component '" + type + "' in a call");
    const OpInfo* op = info->Op(opName);
    if (!op) ctx.Fail("component '" + type + "' has no operation '" + opName + "'");
    Binding::Call& call = v.calls[i];
    call.op = op;
    if (e.contains("arg")) {
      const auto& a = e["arg"];
      // argIndex selects the accepted type: 1 whole number, 2 number, 3 string, 4 boolean. Other
      // values mean the operation takes no argument, so giving one is an error.
      switch (op->argIndex) {
        case 1:
          if (!a.is_number_integer()) ctx.Fail("operation '" + opName + "' takes a whole number");
          call.arg = a.get<int>();
          break;
        case 2:
          if (!a.is_number()) ctx.Fail("operation '" + opName + "' takes a number");
          call.arg = a.get<float>();
          break;
        case 3:
          if (!a.is_string()) ctx.Fail("operation '" + opName + "' takes a string");
          call.arg = a.get<std::string>();
          break;
        case 4:
          if (!a.is_boolean()) ctx.Fail("operation '" + opName + "' takes true or false");
          call.arg = a.get<bool>();
          break;
        default:
          ctx.Fail("operation '" + opName + "' takes no argument");
      }
    } else if (op->argIndex != 0 && op->argIndex != 2) {
      // A number operation may leave "arg" out because Invoke then supplies its own value; the
      // other types have no such fallback.
      ctx.Fail("operation '" + opName + "' needs an \"arg\"");
    }
    // The target may be an object that isn't built yet, so the lookup waits. The strings are
    // captured by value since they end with this loop pass, while the call and the context must
    // still be in place when the step runs.
    ctx.Defer([&call, target, type, info, &ctx] {
      GameObject* obj = ctx.Resolve(target);
      for (auto& c : obj->components())
        if (info->is(*c)) {
          call.target = c.get();
          return;
        }
      ctx.Fail("object '" + target + "' has no component '" + type + "'");
    });
  }
}

// Targets go through the map so that a copied binding calls into the copied objects. The operation
// pointer and the argument are the same for both.
void FieldCodec<Binding>::Copy(const Binding& src, Binding& dst, const CloneMap& map) {
  dst.calls.clear();
  for (const auto& c : src.calls)
    dst.calls.push_back(Binding::Call{map.Map(c.target.get()), c.op, c.arg});
}

// Runs the calls in list order. `value` reaches only number operations loaded without an argument:
// Invoke(engine, 0.7) passes 0.7 to those, while a call loaded with 2 still gets 2.
void Binding::Invoke(Engine& engine, float value) const {
  // A call may destroy or replace this binding's owner: work on a copy.
  const auto snapshot = calls;
  for (const auto& c : snapshot) {
    Component* target = c.target.get();
    // Tested just before each call, since an earlier call in the same run may have removed this
    // target. The remaining calls still run.
    if (!target) {
      spdlog::warn("a bound call to '{}' has lost its target", c.op ? c.op->name : "?");
      continue;
    }
    const OpArg arg = (c.op->argIndex == 2 && std::holds_alternative<std::monostate>(c.arg))
                          ? OpArg{value}
                          : c.arg;
    // Guard logs a failing call, so one failure doesn't stop the calls after it.
    engine.Guard(target, c.op->name.c_str(), [&] { c.op->call(*target, arg); });
  }
}

}  // namespace zv
