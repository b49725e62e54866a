#include "sdk/notifications/desktop_notification.hpp"

#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace zv::notifications {

void ShowOnDesktop(const std::string& title, const std::string& text) {
  std::string program = "notify-send", appName = "--app-name=Zorvane", end = "--";
  std::string summary = title, body = text;
  char* argv[] = {program.data(), appName.data(), end.data(), summary.data(), body.data(), nullptr};
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
  if (err != 0) {
    spdlog::debug("notifications: notify-send not started: {}", std::strerror(err));
    return;
  }
  // Without a notification daemon notify-send can wait a long time: reap it off
  // the main loop.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace zv::notifications
