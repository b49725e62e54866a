/*
 * Pins down two yes-or-no checks: IsWebAddress judges a string by its text alone, while
 * IsOpenableFile judges a path against real files in a temporary folder.
 */
#include "engine/platform/open_url.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

TEST(WebAddress, OnlyPlainHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  };
  // A lower-case scheme must stand at the very start with something after it, and one space or
  // newline anywhere spoils the address.
  for (const Case& c :
       {Case{"https://zorvane.example.org/privacy", true},
        Case{"http://example.org/a?b=c&d=e", true}, Case{"https://", false}, Case{"", false},
        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
        Case{"--help https://example.org", false}, Case{"https://example.org/a b", false},
        Case{"https://example.org/\n--x", false}, Case{"HTTPS://example.org", false}}) {
    EXPECT_EQ(IsWebAddress(c.url), c.opens) << c.url;
  }
}

TEST(LocalFile, OnlyAnAbsolutePathToAnExistingRegularFileIsOpened) {
  test::TempDir dir;
  std::ofstream(dir / "shot.png") << "png";
  // A newline is legal in a POSIX file name, so this file exists and its refusal is due to the
  // name.
  std::ofstream(dir / "a\nb.png") << "png";
  EXPECT_TRUE(IsOpenableFile(dir / "shot.png"));
  EXPECT_FALSE(IsOpenableFile(dir / "missing.png"));
  EXPECT_FALSE(IsOpenableFile(dir.path()));
  EXPECT_FALSE(IsOpenableFile(dir / "a\nb.png"));
  EXPECT_FALSE(IsOpenableFile(std::filesystem::relative(dir / "shot.png")));
  EXPECT_FALSE(IsOpenableFile(""));
}

}  // namespace
}  // namespace zv
