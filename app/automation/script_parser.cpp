#include "app/automation/script_parser.hpp"

#include <fstream>
#include <sstream>

namespace zv {

ParsedScript ParseScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    ScriptLine line{number, {}};
    std::string word;
    bool quoted = false, inWord = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const char ch = raw[i];
      if (quoted) {
        if (ch == '"') {
          quoted = false;
        } else if (ch == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
          word += raw[++i];
        } else {
          word += ch;
        }
      } else if (ch == '"') {
        // Setting inWord here lets "" count as an empty argument, and quotes may join a word: a"b
        // c"d gives the one word ab cd.
        quoted = inWord = true;
      } else if (ch == '#') {
        // A word that runs up to the # is still kept, by the push after the loop.
        break;
      } else if (ch == ' ' || ch == '\t' || ch == '\r') {
        if (inWord) line.words.push_back(word);
        word.clear();
        inWord = false;
      } else {
        word += ch;
        inWord = true;
      }
    }
    if (quoted) {
      out.error = {{number, "a quoted argument is not closed"}};
      return out;
    }
    if (inWord) line.words.push_back(word);
    if (!line.words.empty()) out.lines.push_back(std::move(line));
  }
  return out;
}

std::optional<ParsedScript> ReadScriptFile(const std::filesystem::path& file, std::ostream& out) {
  std::ifstream in(file);
  if (!in) {
    out << "FAIL line 0: cannot read script " << file.string() << "\n";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ParsedScript script = ParseScript(text.str());
  if (script.error) {
    out << "FAIL line " << script.error->first << ": " << script.error->second << "\n";
    return std::nullopt;
  }
  return script;
}

}  // namespace zv
