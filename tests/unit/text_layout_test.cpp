/*
 * Runs WrapText over a table of texts and box widths, measuring with FakeWidth instead of a font
 * so that the expected line breaks can be worked out by hand.
 */
#include "engine/render/text_layout.hpp"

#include <gtest/gtest.h>

namespace zv {
namespace {

// Ten pixels per code point: wide enough to reason about, and it counts code
// points rather than bytes, as a real font does.
int FakeWidth(std::string_view s) {
  int points = 0;
  // UTF-8 continuation bytes look like 10xxxxxx and are skipped: "é" is C3 A9, so it adds one
  // point and measures 10, not 20.
  for (const char c : s) points += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return points * 10;
}

struct WrapCase {
  const char* label;
  const char* text;
  int width;
  std::vector<std::string> lines;
};

class Wrap : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksAsExpected) {
  EXPECT_EQ(WrapText(GetParam().text, GetParam().width, FakeWidth), GetParam().lines);
}

// At ten pixels a point, "open the" is exactly 80 wide and still fits. In glyph_wider_than_box a
// 10 pixel point goes into a box of 5, so a line takes at least one point even when it overflows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    testing::Values(
        WrapCase{"empty", "", 100, {}}, WrapCase{"fits", "open the door", 200, {"open the door"}},
        WrapCase{"exact_fit", "abc de", 60, {"abc de"}},
        WrapCase{"between_words", "open the door", 80, {"open the", "door"}},
        WrapCase{"one_word_a_line", "open the door", 40, {"open", "the", "door"}},
        WrapCase{"spaces_collapse", "  a   b  ", 100, {"a b"}},
        WrapCase{"explicit_breaks", "a\nb", 100, {"a", "b"}},
        WrapCase{"blank_lines_kept", "a\n\nb\n", 100, {"a", "", "b", ""}},
        WrapCase{"crlf", "a\r\nb", 100, {"a", "b"}},
        WrapCase{"long_word_split", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        WrapCase{"split_tail_joins_next_word", "ab cdefgh ij", 40, {"ab", "cdef", "gh", "ij"}},
        WrapCase{"split_keeps_code_points", "ééééé", 20, {"éé", "éé", "é"}},
        WrapCase{"glyph_wider_than_box", "ab", 5, {"a", "b"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zv
