#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zv {

// One line of an automation script: the command and its arguments, with
// double-quoted arguments kept whole.
struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
};

// Splits a script into lines of words; '#' starts a comment outside quotes.
// Returns the line and a message for the first line it cannot read.
struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::optional<std::pair<int, std::string>> error;
};
ParsedScript ParseScript(const std::string& text);

// Reads and parses a script file; on failure writes the FAIL line a run ends
// with to `out` and returns nothing.
std::optional<ParsedScript> ReadScriptFile(const std::filesystem::path& file, std::ostream& out);

}  // namespace zv
