#include "shell/localization/tag_refresh.hpp"

#include <algorithm>
#include <cctype>

namespace zv {

bool IsBlankTag(const std::string& tag) {
  return std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace zv
