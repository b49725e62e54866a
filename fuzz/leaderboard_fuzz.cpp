#include <spdlog/spdlog.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "sdk/leaderboard/local_leaderboard.hpp"

namespace {

std::filesystem::path g_dir;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  g_dir = std::filesystem::temp_directory_path() /
          ("zv-leaderboard-fuzz-" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(g_dir);
  return 0;
}

// Whatever the boards file holds, a report on top of it that is accepted keeps
// counts and the best score sound (a full disk may refuse it).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(g_dir / zv::LocalLeaderboard::kFileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  zv::LocalLeaderboard board(g_dir);
  board.SignIn([](bool) {});
  bool accepted = false;
  board.ReportScore(INT_MAX, "zv_board", [&accepted](bool ok) { accepted = ok; });
  if (!accepted) return 0;
  const auto found = board.Find("zv_board");
  if (!found || found->best != INT_MAX || found->reports < 1) std::abort();
  return 0;
}
