#include "engine/platform/launch_settings.hpp"

#include <cstdlib>

namespace zv {

std::string LanguageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string locale = value;
    // "C" and "POSIX" say nothing of a language.
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) continue;
    return locale.substr(0, locale.find_first_of(".@"));
  }
  return "";
}

}  // namespace zv
