#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/registry.hpp"

namespace zv {

class TemplateLibrary;

// The state of loading one scene or template file: where references resolve,
// the work left for when the whole tree exists, and what error messages name.
class LoadContext {
 public:
  LoadContext(std::string file, const std::filesystem::path& assets, TemplateLibrary& templates,
              const ComponentRegistry& registry)
      : file_(std::move(file)), assets_(assets), templates_(templates), registry_(registry) {}

  const std::filesystem::path& assets() const { return assets_; }
  TemplateLibrary& templates() const { return templates_; }
  const ComponentRegistry& registry() const { return registry_; }

  // Where the file's own paths begin: a template's root ("" or "." is the root
  // itself), or a scene's roots (the first name is a root's).
  void SetTemplateRoot(GameObject* root) { templateRoot_ = root; }
  void AddSceneRoot(GameObject* root) { sceneRoots_.push_back(root); }
  GameObject* Resolve(const std::string& path) const;

  void Enter(const std::string& objectPath, const std::string& field) {
    objectPath_ = objectPath;
    field_ = field;
  }
  // Runs `fn` once the whole tree is built, with this position for its messages.
  void Defer(std::function<void()> fn);
  void RunDeferred();

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  std::string file_;
  const std::filesystem::path& assets_;
  TemplateLibrary& templates_;
  const ComponentRegistry& registry_;
  GameObject* templateRoot_ = nullptr;
  std::vector<GameObject*> sceneRoots_;
  std::string objectPath_, field_;
  struct Deferred {
    std::string objectPath, field;
    std::function<void()> fn;
  };
  std::vector<Deferred> deferred_;
};

}  // namespace zv
