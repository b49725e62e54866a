#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/localization/string_table.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}

// Any bytes as a string table: it parses or stays empty, and look-ups of the
// names it holds (and of hostile ones) answer without failing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zv::StringTable table;
  const bool parsed = table.Parse(text, "fuzz");
  if (parsed == table.empty()) std::abort();
  for (const char* tag : {"a", "enter_code", "' or '1'='1", "]", ""}) table.Find(tag);
  table.Find(std::string(text.substr(0, 16)));
  return 0;
}
