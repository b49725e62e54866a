#pragma once

#include <optional>
#include <string>

namespace zv {

// The answer video the panels between doors offer once `selectedLevel` has
// moved on to `level`: the table's link for the number randomLevelOrder[level],
// which is the record number of the level just completed when the order is not
// shuffled. None when the table has no such number.
std::optional<std::string> AnswerLinkOf(int level);

// Hands an answer-video link to the platform.
void OpenAnswerVideo(const std::string& link);

}  // namespace zv
