#include "engine/files/atomic_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

namespace zv {
namespace {

// Thread-safe, unlike strerror.
std::string ErrorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Closes the descriptor on every early return.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closing can report a late write error (NFS, quotas), so it is checked.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Dot-prefixed so that nothing listing the folder takes it for data, random so
// that two writers (or a leftover from a crash) never collide.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target) {
  std::random_device random;
  const std::uint64_t tag = (static_cast<std::uint64_t>(random()) << 32) ^ random();
  return target.parent_path() / fmt::format(".{}.{:016x}.tmp", target.filename().string(), tag);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 4 && fd < 0; ++attempt) {
    temporary = TemporaryNameFor(path);
    // 0666 lets the umask decide, as for any file the app creates.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  Descriptor file(fd);
  if (!file.valid()) {
    spdlog::warn("Cannot write {}: no temporary file next to it ({})", path.string(),
                 ErrorText(errno));
    return false;
  }

  const auto fail = [&](const char* step) {
    const int error = errno;
    if (file.valid()) file.Close();
    ::unlink(temporary.c_str());
    spdlog::warn("Cannot write {}: {} failed ({}); the old file is kept", path.string(), step,
                 ErrorText(error));
    return false;
  };
  if (!WriteAll(file.get(), bytes)) return fail("write");
  if (::fsync(file.get()) != 0) return fail("fsync");
  if (!file.Close()) return fail("close");
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("rename");

  // The rename is only durable once the folder's entry is on disk too.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid() || ::fsync(dir.get()) != 0) {
    spdlog::warn("Wrote {} but could not sync its folder ({}); it may not survive a power cut",
                 path.string(), ErrorText(errno));
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes) {
  // Non-blocking so that a FIFO in the file's place cannot hang start-up; it
  // is refused below as not a regular file.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.valid()) {
    if (errno == ENOENT || errno == ENOTDIR) {
      spdlog::debug("No file at {}", path.string());
    } else {
      spdlog::warn("Cannot open {} ({})", path.string(), ErrorText(errno));
    }
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    spdlog::warn("Not reading {}: not a regular file", path.string());
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    spdlog::warn("Not reading {}: {} bytes, more than the {} allowed", path.string(),
                 static_cast<std::intmax_t>(info.st_size), maxBytes);
    return std::nullopt;
  }

  // The size can change under us, so the limit is enforced on what is read,
  // not on what fstat said.
  std::vector<std::uint8_t> content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[16384];
  for (;;) {
    const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      spdlog::warn("Cannot read {} ({})", path.string(), ErrorText(errno));
      return std::nullopt;
    }
    if (n == 0) break;
    if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
      spdlog::warn("Not reading {}: it grew past the {} bytes allowed", path.string(), maxBytes);
      return std::nullopt;
    }
    content.insert(content.end(), chunk, chunk + n);
  }
  return content;
}

}  // namespace zv
