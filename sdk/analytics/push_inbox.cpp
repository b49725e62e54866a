#include "sdk/analytics/push_inbox.hpp"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "sdk/analytics/event_log.hpp"
#include "sdk/analytics/push_message.hpp"

namespace zv::analytics {
namespace {

// The whole file when it is a regular file (not a link, FIFO or device) of at
// most kMaxPushBytes.
std::optional<std::string> ReadMessageFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> text;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::string bytes;
    char buffer[4096];
    ssize_t n = 0;
    while (bytes.size() <= kMaxPushBytes && (n = ::read(fd, buffer, sizeof buffer)) > 0)
      bytes.append(buffer, static_cast<std::size_t>(n));
    if (n >= 0 && bytes.size() <= kMaxPushBytes) text = std::move(bytes);
  }
  ::close(fd);
  return text;
}

}  // namespace

PushInbox::PushInbox(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
}

std::vector<PushInbox::Dropped> PushInbox::Take() {
  std::vector<std::filesystem::path> arrived;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder_, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const auto& path = it->path();
    if (path.filename().string().starts_with('.') || taken_.contains(path)) continue;
    const auto type = it->symlink_status(ec).type();
    if (type == std::filesystem::file_type::regular || type == std::filesystem::file_type::symlink)
      arrived.push_back(path);
  }
  std::sort(arrived.begin(), arrived.end());
  if (arrived.size() > kMaxFilesPerPoll) arrived.resize(kMaxFilesPerPoll);

  std::vector<Dropped> out;
  for (const auto& path : arrived) {
    out.push_back({path.filename().string(), ReadMessageFile(path)});
    if (!std::filesystem::remove(path, ec)) {
      spdlog::warn("push inbox: cannot remove '{}'", LogSafe(out.back().name));
      taken_.insert(path);
    }
  }
  return out;
}

}  // namespace zv::analytics
