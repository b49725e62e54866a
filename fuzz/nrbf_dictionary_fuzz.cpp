#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/serial/nrbf_dictionary.hpp"

// Whatever the reader accepts must survive our own writer unchanged: the game
// rewrites the order file at every start from what it read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = zv::ReadInt32Dictionary({data, size});
  if (read) {
    const auto again = zv::ReadInt32Dictionary(zv::WriteInt32Dictionary(*read));
    if (!again || *again != *read) std::abort();
  }
  return 0;
}
