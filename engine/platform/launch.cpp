#include "engine/platform/launch.hpp"

#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace zv {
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

void LaunchWebAddress(const std::string& url) {
  Launch(url);
}

void LaunchFile(const std::filesystem::path& file) {
  Launch(file.string());
}

}  // namespace zv
