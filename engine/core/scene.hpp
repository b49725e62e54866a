#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"

namespace zv {

class Engine;

// A loaded screen: its root objects in order. The engine keeps one active scene
// and one scene of objects that survive scene changes.
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const { return engine_; }

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Adds a root; activation (and so Awake and OnEnable) follows its active flag.
  GameObject* AddRoot(std::unique_ptr<GameObject> obj);
  // Adds a root that is already attached, leaving activation to the caller.
  void AdoptRoot(std::unique_ptr<GameObject> obj) { roots_.push_back(std::move(obj)); }
  std::unique_ptr<GameObject> TakeRoot(GameObject* obj);
  int RootIndex(const GameObject* obj) const;
  void MoveRoot(const GameObject* obj, int index);

  // "a/b/c" from a root name, whatever the active flags.
  GameObject* FindPath(std::string_view path) const;
  // First object of that name at any depth; `activeOnly` skips inactive branches.
  GameObject* FindDeep(std::string_view name, bool activeOnly) const;

  // Destroys every object without running scripts; used when the scene is discarded.
  void Clear();

 private:
  Engine& engine_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace zv
