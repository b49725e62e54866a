#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/component.hpp"

namespace zv {

class LoadContext;

// A loading failure, with the file, the object path and the field in its message.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Maps the objects and components of a source tree onto their copies, so that
// references inside a copied tree point into the copy.
class CloneMap {
 public:
  void Add(const Object* from, Object* to) { map_[from] = to; }
  template <class T>
  T* Map(T* p) const {
    if (!p) return nullptr;
    auto it = map_.find(static_cast<const Object*>(p));
    return it == map_.end() ? p : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// The argument an operation bound to a control or an animation event receives.
using OpArg = std::variant<std::monostate, int, float, std::string, bool>;

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  std::function<void(const Component& src, Component& dst, const CloneMap&)> copy;
};

struct OpInfo {
  std::string name;
  int argIndex = 0;  // which OpArg alternative the operation takes (0: none)
  std::function<void(Component&, const OpArg&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> make;
  std::function<bool(const Component&)> is;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  const FieldInfo* Field(const std::string& n) const;
  const OpInfo* Op(const std::string& n) const;
};

// How a field's type is read from a file and copied into a clone. Specialised in
// fields.hpp for every type a component field may have.
template <class T>
struct FieldCodec;

// What a component type tells the registry about itself: its fields (set from
// files, copied into clones) and the operations controls may be bound to.
// A derived type's Describe calls its base's first.
class FieldSet {
 public:
  explicit FieldSet(TypeInfo& info) : info_(info) {}

  template <class T, class C>
  FieldSet& field(const char* name, T C::*member) {
    info_.fields.push_back(
        FieldInfo{name,
                  [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                    FieldCodec<T>::Read(j, static_cast<C&>(c).*member, ctx);
                  },
                  [member](const Component& src, Component& dst, const CloneMap& map) {
                    FieldCodec<T>::Copy(static_cast<const C&>(src).*member,
                                        static_cast<C&>(dst).*member, map);
                  }});
    return *this;
  }

  template <class C>
  FieldSet& op(const char* name, void (C::*fn)()) {
    return AddOp(name, 0, [fn](Component& c, const OpArg&) { (static_cast<C&>(c).*fn)(); });
  }
  template <class C>
  FieldSet& op(const char* name, void (C::*fn)(int)) {
    return AddOp(name, 1, [fn](Component& c, const OpArg& a) { (static_cast<C&>(c).*fn)(Int(a)); });
  }
  template <class C>
  FieldSet& op(const char* name, void (C::*fn)(float)) {
    return AddOp(name, 2,
                 [fn](Component& c, const OpArg& a) { (static_cast<C&>(c).*fn)(Float(a)); });
  }
  template <class C>
  FieldSet& op(const char* name, void (C::*fn)(const std::string&)) {
    return AddOp(name, 3,
                 [fn](Component& c, const OpArg& a) { (static_cast<C&>(c).*fn)(String(a)); });
  }
  template <class C>
  FieldSet& op(const char* name, void (C::*fn)(bool)) {
    return AddOp(name, 4,
                 [fn](Component& c, const OpArg& a) { (static_cast<C&>(c).*fn)(Bool(a)); });
  }

 private:
  FieldSet& AddOp(const char* name, int arg, std::function<void(Component&, const OpArg&)> call) {
    info_.ops.push_back(OpInfo{name, arg, std::move(call)});
    return *this;
  }
  static int Int(const OpArg& a);
  static float Float(const OpArg& a);
  static std::string String(const OpArg& a);
  static bool Bool(const OpArg& a);

  TypeInfo& info_;
};

class ComponentRegistry {
 public:
  template <class C>
  void Register(const std::string& name) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(C);
    info.make = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
    info.is = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
    FieldSet fields(info);
    C::Describe(fields);
    Add(std::move(info));
  }

  const TypeInfo* Find(const std::string& name) const;
  // The registered type of a component (nullptr for a type never registered).
  const TypeInfo* Of(const Component& c) const;
  std::unique_ptr<Component> Create(const std::string& name) const;
  std::vector<std::string> Names() const;

  // A deep copy of the tree: names, flags, transforms, every component with its fields.
  std::unique_ptr<GameObject> Clone(const GameObject& source) const;

 private:
  void Add(TypeInfo info);
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

// Calls `op` on the first component of `obj` whose type has it, as the well-known
// engines' message sending does. Returns false when no component has it.
bool SendMessage(const ComponentRegistry& registry, GameObject& obj, const std::string& op,
                 const OpArg& arg = {});

}  // namespace zv
