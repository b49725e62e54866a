#include "engine/platform/open_url.hpp"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(WebAddress, OnlyPlainHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c :
       {Case{"https://zorvane.example.org/privacy", true},
        Case{"http://example.org/a?b=c&d=e", true}, Case{"https://", false}, Case{"", false},
        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
        Case{"--help https://example.org", false}, Case{"https://example.org/a b", false},
        Case{"https://example.org/\n--x", false}, Case{"HTTPS://example.org", false}}) {
    EXPECT_EQ(IsWebAddress(c.url), c.opens) << c.url;
  }
}

}  // namespace
}  // namespace zv
