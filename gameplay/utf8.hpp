#pragma once

#include <string_view>

namespace zv {

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values
// beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace zv
