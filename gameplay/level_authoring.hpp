#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level_info.hpp"

namespace zv {

// The authoring step that turns a language's two source files into its shipped
// level-info set. It runs at build time (tools/level_generator), not in the game.

// Every "Level" element below a "Resources" element, in document order, read as
// its first four child elements by position: number, hint, answer, message,
// each as its inner XML (so "<" arrives as "&lt;"). A Level with fewer than four
// children is skipped with a log line. Malformed XML or text that is not UTF-8
// gives nullopt and a log line.
std::optional<std::vector<LevelRecord>> ReadLevelRecords(std::string_view xml,
                                                         const std::string& origin);

// The messages file split at line feeds: lines before the first line starting
// with "without hint messages added" are the with-help messages, lines after it
// the without-help ones. A final line feed ends the last line rather than
// starting an empty message. Text that is not UTF-8 gives nullopt and a log line.
struct MessageLists {
  std::vector<std::string> withHintMessages;
  std::vector<std::string> withoutHintMessages;
};
std::optional<MessageLists> SplitMessages(std::string_view text, const std::string& origin);

// One language's set from its sources, or nullopt when either is unusable.
std::optional<LevelInfo> GenerateLevelInfo(std::string_view levelsXml, std::string_view messages,
                                           const std::string& code);

}  // namespace zv
