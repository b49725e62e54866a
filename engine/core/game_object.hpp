#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace zv {

class Component;
class Engine;
class Scene;

// Position, z rotation in degrees and scale relative to the parent. An object
// with a rectangle (UI) keeps its position as an anchored position against the
// parent's rectangle instead, so that anchors follow a resized parent.
struct RectData {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
};

class GameObject : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  // --- activation ---
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const {
    return i < children_.size() ? children_[i].get() : nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // Moves this object under `newParent` (nullptr: a root of its scene), keeping its
  // local placement, or its world placement when `worldPositionStays`.
  void SetParent(GameObject* newParent, bool worldPositionStays = false);
  // Descendant at a relative path "a/b/c", whatever their active flags (nullptr when absent).
  GameObject* Find(std::string_view path) const;
  // First descendant of that name, depth first; `activeOnly` skips inactive branches.
  GameObject* FindDeep(std::string_view name, bool activeOnly) const;
  bool IsDescendantOf(const GameObject* ancestor) const;
  std::string Path() const;  // names from the root joined by '/'

  Scene* scene() const { return scene_; }
  Engine* engine() const;

  // --- transform ---
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  float localRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { rotation_ = NormalizeDegrees(degrees); }
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { scale_ = s; }
  // World placement: canvas units under a canvas, world units elsewhere.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  float rotation() const;  // world z rotation in [0, 360)
  Affine localMatrix() const;
  Affine worldMatrix() const;

  bool hasRect() const { return rect_ != nullptr; }
  RectData& rect();  // makes this a rectangle object on first use
  const RectData* rectData() const { return rect_.get(); }
  Vec2 rectSize() const;  // size of the rectangle, from anchors and the parent's size
  Vec2 anchoredPosition() const { return rect_ ? rect_->anchoredPosition : Vec2{}; }
  void SetAnchoredPosition(Vec2 p) { rect().anchoredPosition = p; }
  // Local rectangle (min corner, size) around the pivot.
  void LocalRect(Vec2& min, Vec2& size) const;

  // --- components ---
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> c);

  bool persistent() const { return persistent_; }
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  friend class TemplateLibrary;
  friend class ComponentRegistry;

  void RefreshHierarchy(bool parentActive);
  void AttachTo(Scene* scene);  // sets the scene of this subtree
  std::unique_ptr<GameObject> DetachFromParent();
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;  // local point of the anchors' reference for the pivot

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{};
  float rotation_ = 0;
  Vec3 scale_{1, 1, 1};
  std::unique_ptr<RectData> rect_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& c : children_)
    if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && scene_) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto& c : children_) c->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace zv
