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
// regular file is taken once and then removed. Names are not trusted: a file
// is reached only through the folder listing, symbolic links are never
// followed nor removed (neither one standing for the folder nor one inside
// it: each is logged once and left alone), and names that begin with "." are
// left alone (a writer's file still being written; rename it into place when
// done).
class PushInbox {
 public:
  static constexpr std::size_t kMaxFilesPerPoll = 32;

  explicit PushInbox(std::filesystem::path folder);

  struct Dropped {
    std::string name;                 // for the log only
    std::optional<std::string> text;  // nullopt: unreadable, or too large
  };
  // The files that have arrived since the last call, in name order.
  std::vector<Dropped> Take();
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  // Files that could not be removed, so that they are not taken again.
  std::set<std::string> taken_;
  // Links already logged, so that each is logged once.
  std::set<std::string> skipped_;
  bool folderRefused_ = false;
};

}  // namespace zv::analytics
