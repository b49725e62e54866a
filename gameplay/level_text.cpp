/*
 * Turns stored escapes into the characters shown, one kind after another over the whole text.
 */
#include "gameplay/level_text.hpp"

#include <string>
#include <string_view>

namespace zv {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement is not scanned again within the
  // same pass.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string CleanLevelText(std::string text) {
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "&lt;", "<");
  ReplaceAll(text, "&gt;", ">");
  return text;
}

}  // namespace zv
