/*
 * Implements the object tree: ownership, activation and placement. Parents own their children, and
 * the scene holds the roots. Whether an object is active in the tree is cached, and
 * RefreshHierarchy carries changes downwards and tells the engine about the components affected,
 * so SetActive and SetParent both end there. World placement isn't cached but worked out through
 * the parents on request. For rectangle objects, the local position also depends on the anchors
 * and the parent's size.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace zv {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Defined here because the header only forward-declares Component, and destroying the owned
// components needs the full type.
GameObject::~GameObject() = default;

// Null while the object is in no scene, as with a template root, so callers must check.
Engine* GameObject::engine() const {
  return scene_ ? &scene_->engine() : nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent to ask, so being in a scene counts as an active parent. Outside a scene
  // only the object's own flag changes.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
  RefreshHierarchy(parentActive);
}

void GameObject::RefreshHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_ && scene_ != nullptr && !destroyPending_;
  // No change here means none below, so the walk stops. An object switched off itself thus shields
  // its children when its parent wakes.
  if (now == activeInHierarchy_) return;
  // Set before the engine is told, so that script code run from there already sees the new state.
  activeInHierarchy_ = now;
  Engine* eng = engine();
  if (now) {
    // Parents wake before their children; a component added by Awake is handled too.
    for (std::size_t i = 0; i < components_.size(); ++i)
      if (eng && activeInHierarchy_) eng->OnActivated(*components_[i]);
    // Passes the current flag instead of true, because a component's wake-up code may have
    // switched this object off again. Indexing also keeps the loop valid if children are added
    // meanwhile.
    for (std::size_t i = 0; i < children_.size(); ++i)
      children_[i]->RefreshHierarchy(activeInHierarchy_);
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i)
      if (eng) eng->OnDeactivated(*components_[i]);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHierarchy(false);
  }
}

// Changes only the scene pointers; waking or stopping components is left to RefreshHierarchy.
void GameObject::AttachTo(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->AttachTo(scene);
}

// Roots take their index from the scene. An object with neither parent nor scene gives -1.
int GameObject::siblingIndex() const {
  if (parent_) {
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
      if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
  }
  return scene_ ? scene_->RootIndex(this) : -1;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) {
    if (scene_) scene_->MoveRoot(this, index);
    return;
  }
  auto& v = parent_->children_;
  auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
  // Ownership is taken out before the erase, which would otherwise destroy this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  v.erase(it);
  const auto n = static_cast<int>(v.size());
  // The index counts positions after removal, and a negative or too large one means last. Moving A
  // to 2 in A, B, C, D leaves B, C, D and gives B, C, A, D.
  const int at = index < 0 || index > n ? n : index;
  v.insert(v.begin() + at, std::move(self));
}

// Hands ownership to the caller, who must store the result or the object dies with it. Null means
// that nothing owned it through a parent or scene.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  if (!parent_) return scene_ ? scene_->TakeRoot(this) : nullptr;
  auto& v = parent_->children_;
  auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  v.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ && (newParent || scene_)) return;
  // Prevents a cycle. IsDescendantOf counts the object itself, so it can't become its own parent
  // either.
  if (newParent && newParent->IsDescendantOf(this)) return;
  // World placement has to be read before detaching, while the old parent still takes part in it.
  const Vec3 world = position();
  const float worldRot = rotation();
  Scene* scene = newParent ? newParent->scene_ : scene_;
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (!self) return;  // a template root has no owner to move it from
  GameObject* raw = self.get();
  if (newParent) {
    raw->parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    raw->AttachTo(newParent->scene_);
  } else if (scene) {
    scene->AddRoot(std::move(self));
  }
  // Restores position and rotation only; the local scale stays. A world rotation of 90 under a
  // parent turned by 30 becomes a local 60.
  if (worldPositionStays) {
    SetPosition(world);
    const float parentRot = parent_ ? parent_->rotation() : 0.0f;
    SetLocalRotation(worldRot - parentRot);
  }
  // Activation comes last, so that components woken by the move find the object in its new place.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
  RefreshHierarchy(parentActive);
}

// Takes the first child with a matching name at each step and doesn't go back to try a later
// namesake. An empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDeep(std::string_view name, bool activeOnly) const {
  for (auto& c : children_) {
    // Skipping the whole branch loses nothing, since no object below an inactive one is active.
    if (activeOnly && !c->activeInHierarchy_) continue;
    if (c->name_ == name) return c.get();
    if (GameObject* g = c->FindDeep(name, activeOnly)) return g;
  }
  return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// --- transform ---

Vec2 GameObject::ParentSize() const {
  // Zero when the parent has no rectangle, which leaves sizeDelta as the whole size.
  return parent_ && parent_->rect_ ? parent_->rectSize() : Vec2{};
}

Vec2 GameObject::rectSize() const {
  if (!rect_) return {};
  const Vec2 ps = ParentSize();
  // Under a parent 800 wide, anchors 0 to 1 with a sizeDelta of -20 give 780. With equal anchors
  // the parent's share is 0 and sizeDelta alone counts.
  return {ps.x * (rect_->anchorMax.x - rect_->anchorMin.x) + rect_->sizeDelta.x,
          ps.y * (rect_->anchorMax.y - rect_->anchorMin.y) + rect_->sizeDelta.y};
}

// Callers make sure that this object has a rectangle. For a parent 800 wide with pivot 0.5, the
// left edge is at -400, so anchors at 1 give -400 + 800 = 400.
Vec2 GameObject::AnchorReference() const {
  if (!parent_ || !parent_->rect_) return {};
  const Vec2 ps = ParentSize();
  const Vec2 pp = parent_->rect_->pivot;
  const Vec2 parentMin{-pp.x * ps.x, -pp.y * ps.y};
  const Vec2 aMin = rect_->anchorMin, aMax = rect_->anchorMax, pv = rect_->pivot;
  return {parentMin.x + Lerp(aMin.x, aMax.x, pv.x) * ps.x,
          parentMin.y + Lerp(aMin.y, aMax.y, pv.y) * ps.y};
}

void GameObject::LocalRect(Vec2& min, Vec2& size) const {
  size = rectSize();
  const Vec2 pv = rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
  min = {-pv.x * size.x, -pv.y * size.y};
}

RectData& GameObject::rect() {
  if (!rect_) {
    rect_ = std::make_unique<RectData>();
    // Starts from the plain position, so the object stays put when the anchor reference is zero,
    // as with the default anchors under a parent with a centred pivot.
    rect_->anchoredPosition = position_.xy();
  }
  return *rect_;
}

// With a rectangle, only z still comes from position_; x and y follow the anchors.
Vec3 GameObject::localPosition() const {
  if (!rect_) return position_;
  const Vec2 p = AnchorReference() + rect_->anchoredPosition;
  return {p.x, p.y, position_.z};
}

void GameObject::SetLocalPosition(Vec3 p) {
  position_ = p;
  // The inverse of localPosition: with the reference at 400, a local x of 350 is stored as -50.
  if (rect_) rect_->anchoredPosition = p.xy() - AnchorReference();
}

Affine GameObject::localMatrix() const {
  const Vec3 p = localPosition();
  return Affine::Trs(p.xy(), rotation_, scale_.xy());
}

Affine GameObject::worldMatrix() const {
  // The local matrix is applied first and the parent's after it, so the order of the product
  // matters.
  return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 GameObject::position() const {
  const Vec3 lp = localPosition();
  if (!parent_) return lp;
  const Vec2 w = parent_->worldMatrix().Apply(lp.xy());
  // z is the local one; the parents' z values aren't added.
  return {w.x, w.y, lp.z};
}

void GameObject::SetPosition(Vec3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  Affine inv;
  // A parent matrix without an inverse, such as one scaled to zero, leaves the position unchanged.
  if (!parent_->worldMatrix().Invert(inv)) return;
  const Vec2 l = inv.Apply(p.xy());
  SetLocalPosition({l.x, l.y, p.z});
}

// Adds up the angles along the parents and wraps the sum: 350 under a parent at 20 gives 10.
float GameObject::rotation() const {
  float r = rotation_;
  for (const GameObject* o = parent_; o; o = o->parent_) r += o->rotation_;
  return NormalizeDegrees(r);
}

// The owner is set before the engine hears of the component. On an inactive object nothing is
// announced yet; RefreshHierarchy does that when the object wakes. The raw pointer stays valid
// even if the list grows during the call.
Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  c->owner_ = this;
  components_.push_back(std::move(c));
  Component* raw = components_.back().get();
  if (activeInHierarchy_)
    if (Engine* e = engine()) e->OnActivated(*raw);
  return raw;
}

}  // namespace zv
