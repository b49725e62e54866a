#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sdk/analytics/push_message.hpp"

// A push message comes from outside, by --push or a file in the inbox; a
// message that reads must never exceed the size limit that let it in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  const auto message = zv::analytics::ParsePushMessage(text, &problems);
  if (message && size > zv::analytics::kMaxPushBytes) std::abort();
  return 0;
}
