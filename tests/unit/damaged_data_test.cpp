/*
 * Plays a game into a temporary data folder, then either damages one entry of it or makes writes
 * fail, and compares what the files hold before and after. PlaySomeOf fills the folder and
 * ReadHeld takes both snapshots. In the parameterised test Cases pairs files with damage
 * functions, and a second engine boots on the damaged folder while WarningLog collects what it
 * says. The full-disk test damages nothing and plays on under a file size limit of zero. In both
 * tests no engine is alive while a snapshot is taken.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/save_system.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

// Whatever is left in the data folder, the game starts, says what it set aside,
// and keeps what the other files hold.
namespace zv {
namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;
constexpr int kCoins = 777;

// Lines logged at warning level or worse while it lives.
class WarningLog {
 public:
  WarningLog() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096)) {
    sink_->set_level(spdlog::level::warn);
    sink_->set_pattern("%l %v");
    previous_ = spdlog::get_level();
    // The logger's level is tested before the sink's, so info here lets warnings through even if
    // logging was quieter before; the sink's own level then drops the info lines. The old level
    // has to be saved first for the destructor to restore it.
    spdlog::set_level(spdlog::level::info);
    spdlog::default_logger()->sinks().push_back(sink_);
  }
  ~WarningLog() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    spdlog::set_level(previous_);
  }
  std::vector<std::string> Lines() const { return sink_->last_formatted(); }
  int Mentioning(const std::string& what) const {
    int n = 0;
    // Adds one per line, however often the word occurs in it.
    for (const std::string& line : Lines()) n += line.find(what) != std::string::npos;
    return n;
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  spdlog::level::level_enum previous_;
};

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the files of a played data folder hold, read as the game would.
struct Held {
  int coins = 0;
  int maxLevel = 0;
  std::optional<LevelOrder> order;
  std::string leaderboard;
};

Held ReadHeld(const fs::path& dir) {
  Held h;
  {
    // The inner block ends the store's life before the other files are read.
    PrefsStore prefs(dir / "prefs.sqlite");
    h.coins = prefs.GetInt(keys::kCoins);
    h.maxLevel = prefs.GetInt(keys::kMaxLevel);
  }
  h.order = SaveSystem::LoadOrder(dir);
  h.leaderboard = Read(dir / "leaderboard.json");
  return h;
}

// A data folder in which every file the game keeps exists: two doors played,
// a screenshot shared, the app sent away (reminders) and a push message dropped.
void PlaySomeOf(const fs::path& dir) {
  ComponentRegistry registry;
  test::RegisterAllComponents(registry);
  auto engine = test::StartAtDoor(registry, dir, 1);
  std::ostringstream out;
  ASSERT_EQ(test::RunScript(*engine,
                            "solve\nsolve\ntap **/Share/ShareButton\nwait 1\nbackground\nwait 1\n"
                            "foreground\nwait 1\n",
                            out),
            0)
      << out.str();
  // Set after the script, so the total is known whatever the two doors paid out.
  engine->services().prefs().SetInt(keys::kCoins, kCoins);
}

using Damage = void (*)(const fs::path& file);

void Truncate(const fs::path& f) {
  const std::string bytes = Read(f);
  // Half is rounded down: 5 bytes leave 2. A missing file reads as empty and is created empty.
  Write(f, bytes.substr(0, bytes.size() / 2));
}
void Empty(const fs::path& f) {
  Write(f, "");
}
void Folder(const fs::path& f) {
  fs::remove_all(f);
  fs::create_directories(f / "inside");
  // With something inside, the folder cannot be cleared away by a plain remove, which takes only
  // empty folders.
  Write(f / "inside" / "x", "x");
}
void Garbage(const fs::path& f) {
  std::string bytes;
  // The fixed seed gives the same 5000 bytes on each run, so a failure can be repeated. It must
  // not be zero, because shifts and xors would then yield zero for ever.
  std::uint32_t x = 2463534242u;
  for (int i = 0; i < 5000; ++i) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    bytes += static_cast<char>(x & 0xff);
  }
  Write(f, bytes);
}
// A sound file of another kind: JSON where binary is expected, binary where JSON is.
void OtherKind(const fs::path& f) {
  const bool json = f.extension() == ".json" || f.extension() == ".jsonl";
  // The length is passed because the bytes start with a zero, at which the plain C string
  // constructor would stop and give an empty string.
  Write(f, json ? std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00", 13)
                : std::string("{\"boards\":{\"zv\":{\"best\":3,\"reports\":1}}}"));
}
void Unreadable(const fs::path& f) {
  chmod(f.c_str(), 0);
}

struct Case {
  const char* file;
  const char* damageName;
  Damage damage;
};

// Eight files times six damages give 48 cases, and the two for push_inbox make 50.
std::vector<Case> Cases() {
  const char* files[] = {"prefs.sqlite",          "LevelsOrder.txt",      "return_reminders.json",
                         "daily_reminders.json",  "leaderboard.json",     "analytics.jsonl",
                         "analytics_instance_id", "Zorvane_highscore.png"};
  const std::pair<const char*, Damage> damages[] = {
      {"truncated", Truncate}, {"emptied", Empty},        {"a_folder", Folder},
      {"garbage", Garbage},    {"other_kind", OtherKind}, {"unreadable", Unreadable}};
  std::vector<Case> cases;
  for (const char* f : files) {
    for (const auto& [name, d] : damages) cases.push_back({f, name, d});
  }
  cases.push_back({"push_inbox", "a_file", [](const fs::path& f) {
                     // Whatever stands at the path goes first, since a stream cannot open a folder
                     // for writing.
                     fs::remove_all(f);
                     Write(f, "{}");
                   }});
  cases.push_back({"push_inbox", "garbage_inside", [](const fs::path& f) {
                     fs::create_directories(f);
                     Garbage(f / "m1.json");
                     Folder(f / "m2.json");
                     Write(f / "m3.json", std::string(100000, '{'));
                   }});
  return cases;
}

class DamagedDataFolder : public testing::TestWithParam<Case> {};

TEST_P(DamagedDataFolder, StartsSaysWhatItSetAsideAndKeepsTheRest) {
  const Case& c = GetParam();
  if (std::string(c.damageName) == "unreadable" && geteuid() == 0)
    GTEST_SKIP() << "root reads any file";
  test::TempDir dir;
  PlaySomeOf(dir.path());
  const Held before = ReadHeld(dir.path());
  // An ASSERT inside PlaySomeOf leaves only that function, so this check also stops the test when
  // the script failed and the coins were never set.
  ASSERT_EQ(before.coins, kCoins);
  ASSERT_TRUE(before.order);
  c.damage(dir.path() / c.file);

  int mentions = 0;
  {
    // Listens from before the engine is built, so warnings given during construction and boot
    // count too.
    const WarningLog log;
    ComponentRegistry registry;
    test::RegisterAllComponents(registry);
    auto engine = test::MakeGameEngine(registry, dir.path());
    engine->Boot();
    // 240 frames make four seconds of game time; a warning repeated each frame would far exceed
    // the limit of 3 below.
    for (int i = 0; i < 4 * 60; ++i) engine->Step(kFrame);
    EXPECT_TRUE(engine->activeScene().name().starts_with("Gameplay"))
        << "on " << engine->activeScene().name();
    mentions = log.Mentioning(fs::path(c.file).stem().string());
  }
  // Said once or so, not once a frame; and said at all where the game reads
  // the file at start and it cannot be what it should be.
  EXPECT_LE(mentions, 3) << c.file << " " << c.damageName;
  const std::set<std::string> readAtStart = {"prefs.sqlite", "LevelsOrder.txt",
                                             "return_reminders.json", "daily_reminders.json",
                                             "leaderboard.json"};
  // Truncated, emptied and unreadable are not listed, so those damages have only the upper limit
  // on mentions.
  const std::set<std::string> unreadable = {"a_folder", "garbage", "other_kind"};
  if (readAtStart.contains(c.file) && unreadable.contains(c.damageName)) {
    EXPECT_GE(mentions, 1) << c.file << " " << c.damageName << ": set aside without a word";
  }
  // Mode 0 would keep ReadHeld from opening the file after the unreadable case.
  chmod((dir.path() / c.file).c_str(), 0644);
  const Held after = ReadHeld(dir.path());
  const std::string file = c.file;
  if (file != "prefs.sqlite") {
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.maxLevel, before.maxLevel);
  }
  if (file != "LevelsOrder.txt") {
    ASSERT_TRUE(after.order);
    // A lost index makes at() throw, which fails the test; entries added since are not looked at.
    for (const auto& [k, v] : *before.order) EXPECT_EQ(after.order->at(k), v) << "index " << k;
  }
  // With prefs.sqlite damaged only the level order is compared, as coins, level and leaderboard
  // are all exempt.
  if (file != "leaderboard.json" && file != "prefs.sqlite") {
    EXPECT_EQ(after.leaderboard, before.leaderboard);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDataFolder, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name =
                               std::string(info.param.file) + "_" + info.param.damageName;
                           // Test names may hold only letters, digits and underscores:
                           // prefs.sqlite with truncated becomes prefs_sqlite_truncated.
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// A full disk: every write fails while two doors are played and ten seconds
// pass. What is on disk stays whole, and the game says so a few times, not
// once a frame.
TEST(FullDisk, KeepsThePreviousStateWholeAndSaysSoOnce) {
  test::TempDir dir;
  PlaySomeOf(dir.path());
  const Held before = ReadHeld(dir.path());
  ComponentRegistry registry;
  test::RegisterAllComponents(registry);
  auto engine = test::MakeGameEngine(registry, dir.path());
  engine->Boot();
  // Two seconds pass with writes still working, so the limit meets a game that is already running.
  for (int i = 0; i < 2 * 60; ++i) engine->Step(kFrame);

  std::vector<std::string> lines;
  {
    const WarningLog log;
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // just returns an error.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit none = saved;
    // Only the soft limit drops. The hard one stays, so the process may raise it again without
    // privileges.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    std::ostringstream out;
    const int status = test::RunScript(*engine, "solve\nsolve\nwait 10\n", out);
    // Restored before any check, so that the test's own report can be written to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(status, 0) << out.str();
    lines = log.Lines();
  }
  EXPECT_FALSE(lines.empty()) << "writes did not fail; nothing was tested";
  EXPECT_LE(lines.size(), 12u) << lines.size()
                               << " warnings, the first: " << (lines.empty() ? "" : lines.front());
  engine.reset();
  const Held after = ReadHeld(dir.path());
  ASSERT_TRUE(after.order) << "the level order did not survive";
  for (const auto& [k, v] : *before.order) EXPECT_EQ(after.order->at(k), v) << "index " << k;
  // The doors solved under the limit may or may not have reached the disk, so the level may stay
  // or grow but not fall.
  EXPECT_GE(after.maxLevel, before.maxLevel);
  EXPECT_GT(after.coins, 0);
}

}  // namespace
}  // namespace zv
