/*
 * Screens an address or a path before the platform launcher gets it: a refusal ends the call, and
 * headless runs stop after logging.
 */
#include "engine/platform/open_url.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/platform/launch.hpp"

namespace zv {

bool IsWebAddress(const std::string& url) {
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  // Non-ASCII bytes fail as well as spaces, so an international address must arrive already
  // encoded as ASCII.
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x7f;
  });
  return scheme && printable && url.find("://") + 3 < url.size();
}

bool IsOpenableFile(const std::filesystem::path& file) {
  const std::string text = file.string();
  // The cast keeps UTF-8 bytes, negative where char is signed, from being refused as control
  // characters.
  const bool plain = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= ' '; });
  std::error_code ec;
  return plain && file.is_absolute() && std::filesystem::is_regular_file(file, ec);
}

void OpenURL(Engine& engine, const std::string& url) {
  if (!IsWebAddress(url)) {
    spdlog::warn("not a web address, not opened: '{}'", url);
    return;
  }
  spdlog::info("open web address {}", url);
  if (!engine.config().headless) LaunchWebAddress(url);
}

void OpenFile(Engine& engine, const std::filesystem::path& file) {
  if (!IsOpenableFile(file)) {
    spdlog::warn("not a file of ours, not opened: '{}'", file.string());
    return;
  }
  spdlog::info("open file {}", file.string());
  if (!engine.config().headless) LaunchFile(file);
}

}  // namespace zv
