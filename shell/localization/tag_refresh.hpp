#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace zv {

// The scene data of a tag component may pad a tag with spaces; an all-blank tag
// means "keep the text or picture the scene gave".
bool IsBlankTag(const std::string& tag);

// A tag component fills itself this long after it becomes active, so that the
// language manager of a freshly loaded scene has finished its own start.
inline constexpr float kTagRefreshDelay = 0.01f;

// What the label and picture tag components share: while active they follow
// every language change, and they fill themselves shortly after appearing.
class TagComponent : public Component {
 public:
  std::string txtTag;

  void OnEnable() override;
  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override { Unsubscribe(); }
  // Shows the entry of `txtTag` in the current language.
  virtual void Refresh() = 0;

 private:
  void Unsubscribe();
  int subscription_ = 0;
};

}  // namespace zv
