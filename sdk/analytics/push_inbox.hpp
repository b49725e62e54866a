#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zv::analytics {

// A folder where push messages arrive as files, one message per file: what a
// test or a tool drops in stands for a message from the messaging server. Each
// file is taken once and then removed. Names are not trusted: a file is reached
// only through the folder listing, symbolic links are never followed, and
// names that begin with "." are left alone (a writer's file still being
// written; rename it into place when done).
class PushInbox {
 public:
  static constexpr std::size_t kMaxFilesPerPoll = 32;

  explicit PushInbox(std::filesystem::path folder);

  struct Dropped {
    std::string name;                 // for the log only
    std::optional<std::string> text;  // nullopt: not a readable regular file, or too large
  };
  // The files that have arrived since the last call, in name order.
  std::vector<Dropped> Take();
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  // Files that could not be removed, so that they are not taken again.
  std::set<std::filesystem::path> taken_;
};

}  // namespace zv::analytics
