#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gameplay/level_info.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}

// A shipped set that reads must survive being written and read again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto info = zv::ParseLevelInfo(text, "fuzz");
  if (info) {
    const auto again = zv::ParseLevelInfo(zv::WriteLevelInfo(*info), "fuzz");
    if (!again || *again != *info) std::abort();
  }
  return 0;
}
