/*
 * Wraps UTF-8 text greedily, measuring through the caller's width function. Text splits at
 * newlines into paragraphs and then at spaces into words, which go one by one to a LineBuilder.
 * The builder keeps its current line open and appends finished ones to the shared result, so a
 * last Flush must follow the words.
 */
#include "engine/render/text_layout.hpp"

namespace zv {
namespace {

// Steps at least one byte, then past continuation bytes (10xxxxxx), so loops over malformed text
// still end.
std::size_t NextCodePoint(std::string_view s, std::size_t at) {
  ++at;
  while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
  return at;
}

std::vector<std::string_view> Split(std::string_view s, char sep, bool keep_empty) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = s.find(sep, start);
    const std::string_view part =
        s.substr(start, end == std::string_view::npos ? s.npos : end - start);
    // Keeping empty parts turns "a\n\nb" into three paragraphs; dropping them is what collapses
    // runs of spaces.
    if (keep_empty || !part.empty()) parts.push_back(part);
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

class LineBuilder {
 public:
  LineBuilder(int max_width, const TextWidthFn& width_of, std::vector<std::string>& lines)
      : max_width_(max_width), width_of_(width_of), lines_(lines) {}

  void AddWord(std::string_view word) {
    const std::string candidate =
        line_.empty() ? std::string(word) : line_ + ' ' + std::string(word);
    if (width_of_(candidate) <= max_width_) {
      line_ = candidate;
      return;
    }
    if (!line_.empty()) Flush();
    if (width_of_(word) <= max_width_) {
      line_ = word;
      return;
    }
    BreakWord(word);
  }

  void Flush() {
    lines_.push_back(std::move(line_));
    line_.clear();
  }

 private:
  // The last piece stays open so that the next word may join it.
  void BreakWord(std::string_view word) {
    std::size_t start = 0;
    while (start < word.size()) {
      // The first code point is taken unmeasured, so every pass advances. At one unit per letter
      // and a limit of 3, "abcdefgh" flushes "abc" and "def" and leaves "gh" open.
      std::size_t end = NextCodePoint(word, start);
      while (end < word.size()) {
        const std::size_t next = NextCodePoint(word, end);
        if (width_of_(word.substr(start, next - start)) > max_width_) break;
        end = next;
      }
      line_ = word.substr(start, end - start);
      if (end < word.size()) Flush();
      start = end;
    }
  }

  int max_width_;
  const TextWidthFn& width_of_;
  std::vector<std::string>& lines_;
  std::string line_;
};

}  // namespace

std::vector<std::string> WrapText(std::string_view utf8, int max_width,
                                  const TextWidthFn& width_of) {
  std::vector<std::string> lines;
  if (utf8.empty()) return lines;
  for (std::string_view paragraph : Split(utf8, '\n', true)) {
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    LineBuilder builder(max_width, width_of, lines);
    for (const std::string_view word : Split(paragraph, ' ', false)) builder.AddWord(word);
    // A blank paragraph adds no words, so this flush is what gives it its empty line.
    builder.Flush();
  }
  return lines;
}

}  // namespace zv
