/*
 * Tests writing a file as a whole and reading one within a size limit, on real files in temporary
 * folders. The write tests compare the full folder listing as well as the content, so a leftover
 * temporary or a vanished file is noticed. Failures come from a table whose entries each prepare a
 * target that cannot be written, if needed under a lowered file size limit. The read test also
 * uses a table, which pairs a name and a limit with the expected content.
 */
#include "engine/files/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

// The stream is a temporary, so the file is flushed and closed by the time the function returns.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A missing file reads as an empty string too, so tests that must tell the two apart also look at
// the folder listing.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every name in a folder tree, relative to it, so that a stray temporary
// anywhere shows up.
std::set<std::string> Listing(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.insert(fs::relative(entry.path(), root).string());
  }
  return names;
}

TEST(WriteFileAtomically, ReplacesOrCreatesTheFileAndLeavesNothingElse) {
  test::TempDir dir;
  const fs::path target = dir / "LevelsOrder.txt";

  // The three writes create the file, replace it with longer content, and replace that with
  // nothing. The listing at the end would show a temporary left by any of them.
  ASSERT_TRUE(WriteFileAtomically(target, Bytes("first")));
  EXPECT_EQ(ReadText(target), "first");
  ASSERT_TRUE(WriteFileAtomically(target, Bytes("second, longer")));
  EXPECT_EQ(ReadText(target), "second, longer");
  ASSERT_TRUE(WriteFileAtomically(target, {}));
  EXPECT_EQ(ReadText(target), "");
  EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"LevelsOrder.txt"});
}

// Lowers the file size limit for the current process, so writes past it fail
// with EFBIG instead of a signal; restored on scope exit.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Comes before the limit is lowered: by default SIGXFSZ ends the process, while ignoring it
    // makes the write return an error.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft one
    // again without special rights.
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    // The limit goes back before the signal handler, so the lowered limit is never in force with
    // the default handler.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  // A copy would restore the limit and the handler a second time.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST(WriteFileAtomically, KeepsTheOldStateWhenItFails) {
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path& dir)> setUp;  // returns the target
    rlim_t sizeLimit = 0;                                // 0: none
    bool skipAsRoot = false;                             // permission bits do not stop root
  };
  const std::vector<Case> cases = {
      {"target is a folder",
       [](const fs::path& dir) {
         fs::create_directory(dir / "t");
         return dir / "t";
       }},
      {"target is a folder with content",
       [](const fs::path& dir) {
         fs::create_directories(dir / "t" / "inner");
         // Shows up in the listing, so a folder emptied to make way for the new file would be
         // noticed.
         WriteText(dir / "t" / "inner" / "keep", "old");
         return dir / "t";
       }},
      {"parent folder missing", [](const fs::path& dir) { return dir / "missing" / "t"; }},
      {"parent is a file",
       [](const fs::path& dir) {
         WriteText(dir / "file", "old");
         return dir / "file" / "t";
       }},
      {"write runs out of room",
       [](const fs::path& dir) {
         // Written before the limit applies. With the limit of 4 bytes, the old 3 bytes could
         // stand but the new 34 cannot be written in full.
         WriteText(dir / "t", "old");
         return dir / "t";
       },
       4},
      {"folder is read-only",
       [](const fs::path& dir) {
         fs::create_directory(dir / "ro");
         WriteText(dir / "ro" / "t", "old");
         // Comes last, as nothing can be created in the folder afterwards. Read and execute
         // remain, so the folder can still be listed and the old file read.
         fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
         return dir / "ro" / "t";
       },
       0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.skipAsRoot && geteuid() == 0) continue;
    test::TempDir dir;
    const fs::path target = c.setUp(dir.path());
    // Taken after setUp, so it holds the prepared files and must be matched exactly after the
    // failed write.
    const auto before = Listing(dir.path());
    // False for folders and missing targets, which have no old text to compare.
    const bool hadFile = fs::is_regular_file(target);

    bool written = false;
    {
      // Lives only in this inner block, because the limit holds for the whole process and would
      // also hit other files written later, such as test output.
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit != 0) limit.emplace(c.sizeLimit);
      written = WriteFileAtomically(target, Bytes("a new content, longer than the old"));
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(Listing(dir.path()), before);
    if (hadFile) {
      EXPECT_EQ(ReadText(target), "old");
    }
    // Gives the write permission back so that the temporary folder can be removed. The checks
    // above are EXPECTs, so a failed one does not skip this step.
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
    std::error_code ignored;
    // Only one case makes "ro"; for the others the error is expected and dropped.
    fs::permissions(dir / "ro", fs::perms::owner_all, fs::perm_options::add, ignored);
  }
}

TEST(ReadFileBytes, GivesTheContentOnlyOfARegularFileWithinTheLimit) {
  test::TempDir dir;
  WriteText(dir / "ten", "0123456789");
  WriteText(dir / "empty", "");
  fs::create_directory(dir / "folder");
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader that
  // did not guard against this would hang the test.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);

  struct Case {
    const char* name;
    std::size_t limit;
    std::optional<std::string> expected;
  };
  // The limit is inclusive: ten bytes pass at 10 and fail at 9. An empty file gives empty content,
  // even at limit 0, and not nullopt.
  const std::vector<Case> cases = {
      {"ten", 10, "0123456789"},      {"ten", 9, std::nullopt},
      {"ten", 1000, "0123456789"},    {"empty", 0, ""},
      {"missing", 100, std::nullopt}, {"folder", 100, std::nullopt},
      {"fifo", 100, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto read = ReadFileBytes(dir / c.name, c.limit);
    // Stops on a mismatch, so that below a value read also has an expected value to compare with.
    ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.name << " within " << c.limit;
    if (read) {
      EXPECT_EQ(std::string(read->begin(), read->end()), *c.expected) << c.name;
    }
  }
}

}  // namespace
}  // namespace zv
