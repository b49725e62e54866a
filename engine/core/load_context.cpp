/*
 * Turns the paths written in a loaded file into objects, queues work that must wait for the whole
 * tree, and raises errors that name the current file, object and field.
 */
#include "engine/core/load_context.hpp"

namespace zv {

GameObject* LoadContext::Resolve(const std::string& path) const {
  GameObject* found = nullptr;
  if (templateRoot_) {
    found = path.empty() || path == "." ? templateRoot_ : templateRoot_->Find(path);
  } else {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (GameObject* r : sceneRoots_) {
      if (r->name() != first) continue;
      found = slash == std::string::npos ? r : r->Find(path.substr(slash + 1));
      if (found) break;
    }
  }
  if (!found) Fail("no object at path '" + path + "'");
  return found;
}

void LoadContext::Defer(std::function<void()> fn) {
  deferred_.push_back(Deferred{objectPath_, field_, std::move(fn)});
}

void LoadContext::RunDeferred() {
  // Moved out first, so that work queued by a running callback lands in the emptied list and does
  // not disturb this loop; it waits for another RunDeferred.
  auto work = std::move(deferred_);
  deferred_.clear();
  for (auto& d : work) {
    Enter(d.objectPath, d.field);
    d.fn();
  }
}

void LoadContext::Fail(const std::string& message) const {
  std::string where = file_;
  if (!objectPath_.empty()) where += ": object '" + objectPath_ + "'";
  if (!field_.empty()) where += ": " + field_;
  throw LoadError(where + ": " + message);
}

}  // namespace zv
