/*
 * Looks up component types by name or by C++ type, and uses their tables of fields and operations
 * to create components, copy object trees and call operations by name. Clone works in two passes:
 * it makes the new objects and components while recording old-to-new pairs in a CloneMap, then
 * runs the field copiers with that map. The TypeInfo records belong to types_; byType_ only points
 * at them.
 */
#include "engine/core/registry.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"

namespace zv {

const FieldInfo* TypeInfo::Field(const std::string& n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::Op(const std::string& n) const {
  for (const auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

int FieldSet::Int(const OpArg& a) {
  // A float is rounded, halves away from zero: 2.5 gives 3 and -2.5 gives -3. Text, a bool or no
  // argument gives 0, not an error.
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(std::lround(*f));
  return 0;
}
float FieldSet::Float(const OpArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  return 0.0f;
}
std::string FieldSet::String(const OpArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  return {};
}
bool FieldSet::Bool(const OpArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b;
  return false;
}

void ComponentRegistry::Add(TypeInfo info) {
  // Held by pointer, so the record keeps its address when types_ rehashes. byType_ is filled first
  // because the last line moves ownership out of owned.
  auto owned = std::make_unique<TypeInfo>(std::move(info));
  byType_[owned->type] = owned.get();
  types_[owned->name] = std::move(owned);
}

const TypeInfo* ComponentRegistry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

const TypeInfo* ComponentRegistry::Of(const Component& c) const {
  // typeid gives the exact dynamic type: an unregistered class is not found even when its base is
  // registered.
  auto it = byType_.find(typeid(c));
  return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  const TypeInfo* t = Find(name);
  if (!t) return nullptr;
  std::unique_ptr<Component> c = t->make();
  c->typeName_ = t->name;
  return c;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [n, t] : types_) names.push_back(n);
  std::sort(names.begin(), names.end());
  return names;
}

namespace {
struct PendingCopy {
  const Component* src;
  Component* dst;
  const TypeInfo* type;
};
}  // namespace

std::unique_ptr<GameObject> ComponentRegistry::Clone(const GameObject& source) const {
  CloneMap map;
  std::vector<PendingCopy> pending;
  // First every object and component exists, so that references can be mapped.
  std::function<std::unique_ptr<GameObject>(const GameObject&)> copyTree =
      [&](const GameObject& s) {
        auto d = std::make_unique<GameObject>(s.name_);
        map.Add(&s, d.get());
        d->activeSelf_ = s.activeSelf_;
        d->position_ = s.position_;
        d->rotation_ = s.rotation_;
        d->scale_ = s.scale_;
        if (s.rect_) d->rect_ = std::make_unique<RectData>(*s.rect_);
        for (const auto& sc : s.components_) {
          const TypeInfo* t = Of(*sc);
          if (!t) continue;  // an engine-internal helper that is not copied
          std::unique_ptr<Component> dc = t->make();
          dc->typeName_ = t->name;
          dc->enabled_ = sc->enabled_;
          dc->owner_ = d.get();
          map.Add(sc.get(), dc.get());
          pending.push_back({sc.get(), dc.get(), t});
          d->components_.push_back(std::move(dc));
        }
        for (const auto& sch : s.children_) {
          auto dch = copyTree(*sch);
          dch->parent_ = d.get();
          d->children_.push_back(std::move(dch));
        }
        return d;
      };
  std::unique_ptr<GameObject> root = copyTree(source);
  // The copiers need the complete map: a component on the root may refer to a child made later. A
  // pointer to something outside the tree has no entry and Map returns it unchanged, so the copy
  // shares that target.
  for (const auto& p : pending)
    for (const auto& f : p.type->fields) f.copy(*p.src, *p.dst, map);
  return root;
}

bool SendMessage(const ComponentRegistry& registry, GameObject& obj, const std::string& op,
                 const OpArg& arg) {
  for (const auto& c : obj.components()) {
    const TypeInfo* t = registry.Of(*c);
    if (!t) continue;
    if (const OpInfo* o = t->Op(op)) {
      // Without an engine the operation is called directly and its exceptions reach the caller.
      // Returning straight afterwards keeps the loop from walking on over a component list that
      // the operation may have changed.
      if (Engine* e = obj.engine()) {
        e->Guard(c.get(), op.c_str(), [&] { o->call(*c, arg); });
      } else {
        o->call(*c, arg);
      }
      return true;
    }
  }
  return false;
}

}  // namespace zv
