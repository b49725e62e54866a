#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gameplay/level_authoring.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}

// The input is a levels XML file and a messages file, split at the first NUL.
// Whatever set the authoring step makes must be one the game can read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = all.find('\0');
  const std::string_view xml = all.substr(0, cut);
  const std::string_view messages =
      cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);
  const auto info = zv::GenerateLevelInfo(xml, messages, "EN");
  if (info) {
    const auto read = zv::ParseLevelInfo(zv::WriteLevelInfo(*info), "fuzz");
    if (!read || *read != *info) std::abort();
  }
  return 0;
}
