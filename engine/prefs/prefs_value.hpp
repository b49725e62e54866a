#pragma once

#include <string>
#include <unordered_map>
#include <variant>

namespace zv {

// One stored preference. The alternative held is the key's type, so a key can
// never be two types at once.
using PrefsValue = std::variant<int, float, std::string>;

// The whole prefs table, by key.
using PrefsValues = std::unordered_map<std::string, PrefsValue>;

}  // namespace zv
