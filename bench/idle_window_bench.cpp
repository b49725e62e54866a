#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.hpp"

extern char** environ;

namespace {

// Seconds of CPU (user and system) that a process has used, from /proc.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name may hold spaces; the fields after it are plain.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(line.substr(close + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;  // fields 3 to 13
  long user = 0, system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The game as a new player starts it, in its default window, left sitting on
// the first door: the CPU it uses over ten seconds there, in per cent of one
// core. Needs a display (run under xvfb-run).
void BM_IdleDoorWindowCpu(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY to open a window on");
    return;
  }
  constexpr auto kSettle = std::chrono::seconds(6);  // the intro, then the first door
  constexpr auto kMeasured = std::chrono::seconds(10);
  double percent = 0;
  for (auto _ : state) {
    zv::test::TempDir data;
    const std::string dataDir = data.path().string();
    std::vector<std::string> args = {ZV_GAME_BINARY, "--data-dir", dataDir,       "--seed", "7",
                                     "--seconds",    "30",         "--log-level", "off"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("the game did not start");
      return;
    }
    std::this_thread::sleep_for(kSettle);
    const double cpu0 = CpuSeconds(pid);
    const auto wall0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kMeasured);
    const double cpu1 = CpuSeconds(pid);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (cpu0 < 0 || cpu1 < 0) {
      state.SkipWithError("the game ended before it was measured");
      return;
    }
    percent = 100 * (cpu1 - cpu0) / wall;
  }
  state.counters["cpu_percent_of_a_core"] = percent;
}
BENCHMARK(BM_IdleDoorWindowCpu)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
