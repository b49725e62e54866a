#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Measures the drawn width of a run of UTF-8 text, in pixels.
using TextWidthFn = std::function<int(std::string_view)>;

// Breaks UTF-8 text into lines no wider than max_width: at each "\n", between
// words (runs of spaces collapse to one), and between code points of a word
// that is wider than a line on its own. A line holds at least one code point,
// so a glyph wider than max_width still gets a line (and overflows it).
std::vector<std::string> WrapText(std::string_view utf8, int max_width,
                                  const TextWidthFn& width_of);

}  // namespace zv
