#include <emscripten.h>
#include <spdlog/spdlog.h>

#include "engine/platform/launch.hpp"

namespace zv {
namespace {

// A new tab, cut off from the game's page so that it cannot script it.
EM_JS(void, zv_open_tab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

}  // namespace

void LaunchWebAddress(const std::string& url) {
  zv_open_tab(url.c_str());
}

// The page's files live in the browser's storage, where no other program can
// open them.
void LaunchFile(const std::filesystem::path& file) {
  spdlog::info("the browser has no viewer for {}; it stays in the saves", file.string());
}

}  // namespace zv
