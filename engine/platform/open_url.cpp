#include "engine/platform/open_url.hpp"

#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/engine.hpp"

extern char** environ;

namespace zv {

bool IsWebAddress(const std::string& url) {
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x7f;
  });
  return scheme && printable && url.find("://") + 3 < url.size();
}

namespace {

// xdg-open with one argument, started without a shell.
void Launch(std::string argument) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
  if (err != 0) {
    spdlog::warn("could not start xdg-open: {}", std::strerror(err));
    return;
  }
  // Some desktops keep xdg-open running as long as the browser: reap it off the
  // main loop so the game neither waits nor leaves a zombie.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

bool IsOpenableFile(const std::filesystem::path& file) {
  const std::string text = file.string();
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
  if (!engine.config().headless) Launch(url);
}

void OpenFile(Engine& engine, const std::filesystem::path& file) {
  if (!IsOpenableFile(file)) {
    spdlog::warn("not a file of ours, not opened: '{}'", file.string());
    return;
  }
  spdlog::info("open file {}", file.string());
  if (!engine.config().headless) Launch(file.string());
}

}  // namespace zv
