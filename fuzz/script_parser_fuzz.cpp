#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/automation/script_parser.hpp"

// Whatever a script file holds, the parser gives lines of words or says which
// line it cannot read; no line it gives is empty or out of order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const zv::ParsedScript script = zv::ParseScript(text);
  int last = 0;
  for (const zv::ScriptLine& line : script.lines) {
    if (line.words.empty() || line.number <= last) std::abort();
    last = line.number;
  }
  return 0;
}
