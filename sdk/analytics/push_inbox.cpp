#include "sdk/analytics/push_inbox.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "sdk/analytics/event_log.hpp"
#include "sdk/analytics/push_message.hpp"

namespace zv::analytics {
namespace {

struct Read {
  bool regular = false;             // false: nothing of ours to read or remove
  struct stat info {};              // what was read, to know it again before removing it
  std::optional<std::string> text;  // nullopt: too large or unreadable
};

// The file `name` of the open folder `dir` when it is a regular file itself, not
// a link to one (nor a FIFO or device), and its text when at most kMaxPushBytes.
Read ReadMessageFile(int dir, const char* name) {
  Read out;
  const int fd = ::openat(dir, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return out;
  if (::fstat(fd, &out.info) == 0 && S_ISREG(out.info.st_mode)) {
    out.regular = true;
    std::string bytes;
    char buffer[4096];
    ssize_t n = 0;
    while (bytes.size() <= kMaxPushBytes && (n = ::read(fd, buffer, sizeof buffer)) > 0)
      bytes.append(buffer, static_cast<std::size_t>(n));
    if (n >= 0 && bytes.size() <= kMaxPushBytes) out.text = std::move(bytes);
  }
  ::close(fd);
  return out;
}

// Whether `name` in `dir` is still the very file that was read: a name swapped
// for something else meanwhile is not ours to remove.
bool StillTheFileRead(int dir, const char* name, const struct stat& read) {
  struct stat now {};
  return ::fstatat(dir, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(now.st_mode) &&
         now.st_dev == read.st_dev && now.st_ino == read.st_ino;
}

}  // namespace

PushInbox::PushInbox(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
}

std::vector<PushInbox::Dropped> PushInbox::Take() {
  // The folder is opened without following a link in its place, and every
  // file is then reached through that open folder, so that nothing outside it
  // is ever read or removed, even if the path changes meanwhile.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) {
    // No folder at all is quiet: nothing has arrived.
    const bool refused = errno != ENOENT;
    if (refused && !folderRefused_) {
      spdlog::warn("push inbox: '{}' is not a folder of its own (a link?); it is not read",
                   LogSafe(folder_.string()));
    }
    folderRefused_ = refused;
    return {};
  }
  folderRefused_ = false;
  DIR* listing = ::fdopendir(dir);
  if (listing == nullptr) {
    ::close(dir);
    return {};
  }

  std::vector<std::string> arrived;
  std::set<std::string> seen;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name.starts_with('.')) continue;
    struct stat info {};
    if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    seen.insert(name);
    if (S_ISLNK(info.st_mode)) {
      if (skipped_.insert(name).second)
        spdlog::warn("push inbox: '{}' is a link; it is not followed", LogSafe(name));
    } else if (S_ISREG(info.st_mode) && !taken_.contains(name)) {
      arrived.push_back(name);
    }
  }
  // Only names still there are remembered, so the sets stay as small as the folder.
  std::erase_if(taken_, [&](const std::string& name) { return !seen.contains(name); });
  std::erase_if(skipped_, [&](const std::string& name) { return !seen.contains(name); });
  std::sort(arrived.begin(), arrived.end());
  if (arrived.size() > kMaxFilesPerPoll) arrived.resize(kMaxFilesPerPoll);

  std::vector<Dropped> out;
  for (const auto& name : arrived) {
    Read read = ReadMessageFile(dir, name.c_str());
    if (!read.regular) continue;
    out.push_back({name, std::move(read.text)});
    if (!StillTheFileRead(dir, name.c_str(), read.info) || ::unlinkat(dir, name.c_str(), 0) != 0) {
      spdlog::warn("push inbox: cannot remove '{}'", LogSafe(name));
      taken_.insert(name);
    }
  }
  ::closedir(listing);
  return out;
}

}  // namespace zv::analytics
