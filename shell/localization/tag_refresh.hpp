#pragma once

#include <string>

namespace zv {

// The scene data of a tag component may pad a tag with spaces; an all-blank tag
// means "keep the text or picture the scene gave".
bool IsBlankTag(const std::string& tag);

// A tag component fills itself this long after it becomes active, so that the
// language manager of a freshly loaded scene has finished its own start.
inline constexpr float kTagRefreshDelay = 0.01f;

}  // namespace zv
