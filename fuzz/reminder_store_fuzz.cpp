#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "sdk/notifications/reminder_store.hpp"

namespace {

std::filesystem::path g_file;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  const auto dir = std::filesystem::temp_directory_path() /
                   ("zv-reminder-fuzz-" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(dir);
  g_file = dir / "return_reminders.json";
  return 0;
}

// A reminders file left on disk, whatever it holds, gives a store of at most
// the pending limit, whose reminders all come due at some time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  zv::notifications::ReminderStore store(g_file);
  if (store.pending().size() > zv::notifications::ReminderStore::kMaxPending) std::abort();
  store.TakeDue(INT64_MAX);
  return 0;
}
