/*
 * Owns an ordered list of root objects, and searches and reorders it. TakeRoot hands a root back
 * to the caller; the roots that remain are destroyed with the scene.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

namespace zv {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  Clear();
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> obj) {
  GameObject* raw = obj.get();
  raw->parent_ = nullptr;
  raw->AttachTo(this);
  // Listed before the refresh, so that scripts run by activation can already find the object
  // through the scene.
  roots_.push_back(std::move(obj));
  raw->RefreshHierarchy(true);
  return raw;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* obj) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [obj](auto& p) { return p.get() == obj; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  roots_.erase(it);
  return out;
}

int Scene::RootIndex(const GameObject* obj) const {
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == obj) return static_cast<int>(i);
  return -1;
}

void Scene::MoveRoot(const GameObject* obj, int index) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [obj](auto& p) { return p.get() == obj; });
  if (it == roots_.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  roots_.erase(it);
  const auto n = static_cast<int>(roots_.size());
  // index counts positions after the removal: moving A to 2 in A, B, C, D leaves B, C, D and gives
  // B, C, A, D. A negative or too large index means the end.
  roots_.insert(roots_.begin() + (index < 0 || index > n ? n : index), std::move(self));
}

GameObject* Scene::FindPath(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name, so when the rest of the path is missing under one, the search goes
    // on to the next.
    if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

GameObject* Scene::FindDeep(std::string_view name, bool activeOnly) const {
  for (auto& r : roots_) {
    if (activeOnly && !r->activeInHierarchy()) continue;
    if (r->name() == name) return r.get();
    if (GameObject* g = r->FindDeep(name, activeOnly)) return g;
  }
  return nullptr;
}

void Scene::Clear() {
  roots_.clear();
}

}  // namespace zv
