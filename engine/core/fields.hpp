/*
 * Defines how a field of each supported type is read from JSON and copied into a clone. The
 * field's type picks the FieldCodec specialisation, and the list codec hands its elements on to
 * the codec of their own type. Plain values take their Copy from PlainCopy, while object
 * references and bindings go through the CloneMap. References are filled in by deferred steps, so
 * a field must keep its address between Read and the end of loading.
 */
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/binding.hpp"
#include "engine/core/load_context.hpp"
#include "engine/core/math.hpp"
#include "engine/core/registry.hpp"

namespace zv {

// Plain values copy as they are.
template <class T>
struct PlainCopy {
  // The map is unused but stays in the signature, so that the list codec can call Copy the same
  // way for any element type.
  static void Copy(const T& src, T& dst, const CloneMap&) { dst = src; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
  static void Read(const nlohmann::json& j, bool& v, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    v = j.get<bool>();
  }
};

template <>
struct FieldCodec<int> : PlainCopy<int> {
  static void Read(const nlohmann::json& j, int& v, LoadContext& ctx) {
    // The check keeps fractions out: the library's get<int> would cut 2.7 to 2 without complaint.
    // Even 2.0 is refused, as it is parsed as a floating-point number.
    if (!j.is_number_integer()) ctx.Fail("expected a whole number");
    v = j.get<int>();
  }
};

template <>
struct FieldCodec<float> : PlainCopy<float> {
  static void Read(const nlohmann::json& j, float& v, LoadContext& ctx) {
    // Whole numbers pass too, so 3 reads as 3.0.
    if (!j.is_number()) ctx.Fail("expected a number");
    v = j.get<float>();
  }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
  static void Read(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    v = j.get<std::string>();
  }
};

Vec2 ReadVec2(const nlohmann::json& j, LoadContext& ctx);
Vec3 ReadVec3(const nlohmann::json& j, LoadContext& ctx);
// "#rrggbb", "#rrggbbaa", an engine colour name ("white", "yellow", ...) or [r, g, b, a].
Color ReadColor(const nlohmann::json& j, LoadContext& ctx);

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
  static void Read(const nlohmann::json& j, Vec2& v, LoadContext& ctx) { v = ReadVec2(j, ctx); }
};
template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
  static void Read(const nlohmann::json& j, Vec3& v, LoadContext& ctx) { v = ReadVec3(j, ctx); }
};
template <>
struct FieldCodec<Color> : PlainCopy<Color> {
  static void Read(const nlohmann::json& j, Color& v, LoadContext& ctx) { v = ReadColor(j, ctx); }
};

template <>
struct FieldCodec<nlohmann::json> : PlainCopy<nlohmann::json> {
  // Kept as raw JSON of any shape, so nothing is checked here and whoever uses the field has to
  // check it.
  static void Read(const nlohmann::json& j, nlohmann::json& v, LoadContext&) { v = j; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list");
    // Old contents are dropped and the final size is set before any element is read. Elements such
    // as references keep their address for a deferred step, which a growing vector would break.
    v.assign(j.size(), T{});
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], v[i], ctx);
  }
  static void Copy(const std::vector<T>& src, std::vector<T>& dst, const CloneMap& map) {
    dst.assign(src.size(), T{});
    // Copies element by element, not as a whole vector, so that references inside a list are
    // mapped into the clone as well.
    for (std::size_t i = 0; i < src.size(); ++i) FieldCodec<T>::Copy(src[i], dst[i], map);
  }
};

// A reference is a path within the file; it resolves once the whole tree exists.
// A component reference takes the first component of that type on the object.
template <class T>
struct FieldCodec<Ref<T>> {
  // Null clears the reference at once. For a path, the field keeps its earlier value until the
  // deferred step has run.
  static void Read(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string()) ctx.Fail("expected an object path");
    const std::string path = j.get<std::string>();
    // The field is captured by reference and written later, so its owner must not move or die
    // before then. The path is a local and is captured by value.
    ctx.Defer([&v, path, &ctx] {
      GameObject* obj = ctx.Resolve(path);
      // An object reference takes the resolved object itself; other types need a component lookup,
      // which may find nothing and then fails the load.
      if constexpr (std::is_same_v<T, GameObject>) {
        v = obj;
      } else {
        T* c = obj->GetComponent<T>();
        if (!c) ctx.Fail("object '" + path + "' has no component of the expected type");
        v = c;
      }
    });
  }
  static void Copy(const Ref<T>& src, Ref<T>& dst, const CloneMap& map) {
    // Assigning src directly would leave the clone pointing at the source's objects.
    dst = map.Map(src.get());
  }
};

// Holds no reference into the object tree, so a plain copy is enough: clones share the same
// template pointer.
template <>
struct FieldCodec<TemplateRef> : PlainCopy<TemplateRef> {
  static void Read(const nlohmann::json& j, TemplateRef& v, LoadContext& ctx);
};
template <>
struct FieldCodec<SoundRef> : PlainCopy<SoundRef> {
  static void Read(const nlohmann::json& j, SoundRef& v, LoadContext& ctx);
};
template <>
struct FieldCodec<PictureRef> : PlainCopy<PictureRef> {
  static void Read(const nlohmann::json& j, PictureRef& v, LoadContext& ctx);
};
// Has its own Copy instead of PlainCopy because the call targets are references that must be
// mapped.
template <>
struct FieldCodec<Binding> {
  static void Read(const nlohmann::json& j, Binding& v, LoadContext& ctx);
  static void Copy(const Binding& src, Binding& dst, const CloneMap& map);
};

}  // namespace zv
