/*
 * Exercises PrefsStore on real SQLite files in temporary folders. Many tests write through one
 * store, let it go out of scope and open a second on the same path, so that what the second one
 * reads must have come from disk. The helpers play the outside world: they edit or damage the
 * file, capture the log, or fork a child that is killed in mid-work. A file the store cannot
 * accept is expected to be renamed aside, and where no file can be used the store has to carry on
 * in memory.
 */
#include "engine/prefs/prefs_store.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using ::testing::HasSubstr;

// Collects the text of messages at warning level and above. The base class holds its mutex while
// sink_it_ runs, but reading the vector takes no lock, so the tests read it after the logging
// calls have returned.
class WarningSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> warnings;

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    if (message.level >= spdlog::level::warn) {
      // The payload is a view that need not end in a null and is valid only during the call, so it
      // is copied by length.
      warnings.emplace_back(message.payload.data(), message.payload.size());
    }
  }
  void flush_() override {}
};

// Routes the default logger into memory for the test's lifetime, so a test
// can hold the store to what it promises to log.
class LogCapture {
 public:
  // The old logger is saved in the initialiser list, before the body replaces it.
  LogCapture() : sink_(std::make_shared<WarningSink>()), previous_(spdlog::default_logger()) {
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink_));
  }
  // Being in the destructor, this also runs when a failed ASSERT leaves the test early.
  ~LogCapture() { spdlog::set_default_logger(previous_); }
  const std::vector<std::string>& warnings() const { return sink_->warnings; }

 private:
  std::shared_ptr<WarningSink> sink_;
  std::shared_ptr<spdlog::logger> previous_;
};

// Replaces the whole file. The explicit length lets null bytes through.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Opening for both reading and writing keeps the existing contents, so only the bytes at the
// offset change. The file must already exist.
void PatchBytes(const fs::path& file, std::streamoff offset, const std::string& bytes) {
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  io.seekp(offset);
  io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Appends to the file name itself, where operator/ would start a new path component: "prefs.db"
// becomes "prefs.db.damaged-1".
fs::path WithSuffix(fs::path file, const std::string& suffix) {
  file += suffix;
  return file;
}

// Edits a database behind the store's back, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves this helper but not the test that called it, which goes on with the
  // failure recorded.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message is copied before SQLite frees it, and the result is asserted last so that a
  // failing statement still closes the database.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << message;
}

// Compares floats more strictly than ==, under which 0.0 and -0.0 are equal although their sign
// bits differ.
std::uint32_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

// A store file of several pages, as a player's would be after a while.
void MakeRealDatabase(const fs::path& file) {
  // The 200 strings alone come to 16000 bytes. The store is destroyed on return, so callers can
  // then cut or patch the file.
  PrefsStore store(file);
  store.SetInt("coins", 5);
  for (int i = 0; i < 200; ++i) store.SetString("level." + std::to_string(i), std::string(80, 'x'));
}

// The keys a child process writes, one per index, cycling through the types.
void WriteKey(PrefsStore& store, int i) {
  // Index 1 stores the float 1.5, index 2 the text "value 2" and index 3 the int 21. HoldsKey
  // works out the same values again, so the two must change together.
  const std::string key = "key." + std::to_string(i);
  switch (i % 3) {
    case 0:
      store.SetInt(key, i * 7);
      break;
    case 1:
      store.SetFloat(key, static_cast<float>(i) + 0.5f);
      break;
    default:
      store.SetString(key, "value " + std::to_string(i));
      break;
  }
}

::testing::AssertionResult HoldsKey(const PrefsStore& store, int i) {
  const std::string key = "key." + std::to_string(i);
  bool matches = false;
  switch (i % 3) {
    case 0:
      // The defaults here and below can never equal a written value, since indexes are not
      // negative, so a missing key cannot pass as a match.
      matches = store.GetInt(key, -1) == i * 7;
      break;
    case 1:
      matches = store.GetFloat(key, -1.0f) == static_cast<float>(i) + 0.5f;
      break;
    default:
      matches = store.GetString(key) == "value " + std::to_string(i);
      break;
  }
  if (matches) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << key << (store.HasKey(key) ? " has a wrong value" : " is missing");
}

// Runs `body` in a forked child, which never returns into the test runner,
// and gives back its wait status.
template <typename Body>
int RunChild(Body&& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    // Ends the child without running exit handlers or flushing stdio buffers inherited from the
    // parent, which would otherwise be printed twice.
    _exit(0);
  }
  int status = 0;
  // Waits for the child to end, so the parent never opens the file while the child is still
  // writing. The status must be taken apart with the wait macros.
  waitpid(pid, &status, 0);
  return status;
}

// A child that returned from its body exits normally and is told apart here from one that was
// really killed.
bool KilledBySigkill(int status) {
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// --- Values, types and defaults -------------------------------------------

void ExpectWrittenState(const PrefsStore& store) {
  // Run on the store that did the writing and again on a reopened one, so memory and disk are held
  // to the same answers.
  EXPECT_EQ(store.GetInt("coins"), 42);
  EXPECT_EQ(store.GetFloat("volume"), 0.75f);
  EXPECT_EQ(store.GetString("language"), "fr");
  EXPECT_TRUE(store.HasKey("coins"));
  EXPECT_TRUE(store.HasKey("volume"));
  EXPECT_TRUE(store.HasKey("language"));

  // A key read as another type gives the default, but still exists.
  EXPECT_EQ(store.GetFloat("coins", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("coins", "none"), "none");
  EXPECT_EQ(store.GetInt("language", -3), -3);
  EXPECT_EQ(store.GetInt("volume", -3), -3);

  // The later Set of another type replaced the earlier one.
  EXPECT_EQ(store.GetString("retyped"), "now text");
  // The default of -1 shows that the int 7 set first is not still found under its old type.
  EXPECT_EQ(store.GetInt("retyped", -1), -1);

  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_EQ(store.GetInt("deleted", 9), 9);
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  EXPECT_EQ(store.GetString("missing"), "");
}

TEST(PrefsStoreTest, ValuesTypesAndDeletesHoldLiveAndAfterReopen) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    PrefsStore store(file);
    store.SetInt("coins", 41);
    store.SetInt("coins", 42);
    store.SetFloat("volume", 0.75f);
    store.SetString("language", "fr");
    store.SetInt("retyped", 7);
    store.SetFloat("retyped", 7.0f);
    store.SetString("retyped", "now text");
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
    // Deleting a key that does not exist must be harmless.
    store.DeleteKey("never there");
    SCOPED_TRACE("live");
    ExpectWrittenState(store);
  }
  PrefsStore reopened(file);
  SCOPED_TRACE("reopened");
  ExpectWrittenState(reopened);
}

TEST(PrefsStoreTest, DeleteAllEmptiesTheFileAndTheStoreStaysUsable) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    PrefsStore store(file);
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    // Written after the wipe, to show that the store still reaches its file.
    store.SetInt("after", 3);
  }
  PrefsStore reopened(file);
  EXPECT_FALSE(reopened.HasKey("a"));
  EXPECT_FALSE(reopened.HasKey("b"));
  EXPECT_EQ(reopened.GetInt("after"), 3);
}

// Appends rather than writing "f" + std::to_string(i): GCC 12 at -O3 reports a
// false out-of-bounds copy inside that operator+ (its bug 105651).
std::string Key(const char* prefix, std::size_t i) {
  std::string key = prefix;
  key += std::to_string(i);
  return key;
}

TEST(PrefsStoreTest, ExtremeNumbersSurviveReopenBitForBit) {
  // Includes values that a detour through decimal text or a flush to zero could alter, such as the
  // smallest denormal and negative zero.
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     0.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  const std::vector<int> ints = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                 0, -1};
  TempDir dir;
  {
    PrefsStore store(dir / "prefs.db");
    for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat(Key("f", i), floats[i]);
    for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt(Key("i", i), ints[i]);
  }
  PrefsStore reopened(dir / "prefs.db");
  for (std::size_t i = 0; i < floats.size(); ++i) {
    // The default of 12 is in neither list, so a lost key cannot pass. Comparing bits keeps apart
    // the two zeros at indexes 1 and 2.
    EXPECT_EQ(Bits(reopened.GetFloat(Key("f", i), 12.0f)), Bits(floats[i]))
        << "float " << floats[i];
  }
  for (std::size_t i = 0; i < ints.size(); ++i) {
    EXPECT_EQ(reopened.GetInt(Key("i", i), 12), ints[i]);
  }
}

TEST(PrefsStoreTest, NanIsRefusedAndTheOldValueStays) {
  TempDir dir;
  {
    PrefsStore store(dir / "prefs.db");
    store.SetFloat("speed", 1.25f);
    // Starts after the valid Set, so the count below covers the two refused ones alone.
    LogCapture log;
    // SQLite turns a bound NaN into NULL, so it could not come back as a number.
    store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("fresh", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.GetFloat("speed"), 1.25f);
    EXPECT_FALSE(store.HasKey("fresh"));
    EXPECT_EQ(log.warnings().size(), 2u);
  }
  PrefsStore reopened(dir / "prefs.db");
  EXPECT_EQ(reopened.GetFloat("speed"), 1.25f);
}

// Keys and values come from outside (level data, player input): none of
// them may be read as SQL or cut short.
TEST(PrefsStoreTest, AnyBytesRoundTripAsKeysAndValues) {
  // The third text is built with its length because a plain literal would end at the null byte.
  // The empty string is a valid key as well.
  const std::vector<std::string> texts = {"",
                                          "a",
                                          std::string("a\0b", 3),
                                          "it's",
                                          "'); DROP TABLE prefs; --",
                                          "\" OR 1=1 --",
                                          "?1",
                                          "%s%n{}",
                                          "ключ · 鍵 · clé",
                                          "\xff\xfe not utf-8",
                                          std::string(10000, 'k')};
  TempDir dir;
  {
    PrefsStore store(dir / "prefs.db");
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Each text is the key for the one after it, wrapping at the end: with 11 texts, key 10
      // holds text 0. Every text is thus tried once as a key and once as a value.
      store.SetString(texts[i], texts[(i + 1) % texts.size()]);
    }
  }
  PrefsStore reopened(dir / "prefs.db");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The last key holds an empty string, which the default "absent" tells apart from a key that
    // was lost.
    EXPECT_EQ(reopened.GetString(texts[i], "absent"), texts[(i + 1) % texts.size()])
        << "key #" << i;
  }
}

// --- Writes that change nothing ----------------------------------------------

struct RewriteCase {
  const char* name;
  std::function<void(PrefsStore&)> first;
  std::function<void(PrefsStore&)> second;
  // Whether the second call has to touch the row on disk.
  bool reachesDisk;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const RewriteCase& c, std::ostream* out) {
  *out << c.name;
}

class PrefsRewriteTest : public ::testing::TestWithParam<RewriteCase> {};

// Another program changes the row between the two Sets; the second Set shows
// on disk only if the store actually wrote it.
TEST_P(PrefsRewriteTest, OnlyChangedValuesAreWritten) {
  const RewriteCase& c = GetParam();
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  // Stays open across the outside edit, so the second call is judged against what this store
  // remembers, not against the changed row.
  PrefsStore store(file);
  c.first(store);
  RunSql(file, "UPDATE prefs SET value = 'outside' WHERE key = 'k'");
  c.second(store);
  const PrefsStore onDisk(file);
  // An int, a float or a deleted key reads as an empty string here, which also differs from
  // "outside", so one test serves each type.
  EXPECT_EQ(onDisk.GetString("k") != "outside", c.reachesDisk);
}

// Equal numbers are not enough to skip a write: int 1 and float 1.0 differ in type, and 0.0 and
// -0.0 in their bits. The names become part of the test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsRewriteTest,
    ::testing::Values(RewriteCase{"SameInt", [](PrefsStore& s) { s.SetInt("k", 5); },
                                  [](PrefsStore& s) { s.SetInt("k", 5); }, false},
                      RewriteCase{"SameFloat", [](PrefsStore& s) { s.SetFloat("k", 0.25f); },
                                  [](PrefsStore& s) { s.SetFloat("k", 0.25f); }, false},
                      RewriteCase{"SameString", [](PrefsStore& s) { s.SetString("k", "abc"); },
                                  [](PrefsStore& s) { s.SetString("k", "abc"); }, false},
                      RewriteCase{"OtherInt", [](PrefsStore& s) { s.SetInt("k", 5); },
                                  [](PrefsStore& s) { s.SetInt("k", 6); }, true},
                      RewriteCase{"OtherString", [](PrefsStore& s) { s.SetString("k", "abc"); },
                                  [](PrefsStore& s) { s.SetString("k", "abd"); }, true},
                      RewriteCase{"IntThenEqualFloat", [](PrefsStore& s) { s.SetInt("k", 1); },
                                  [](PrefsStore& s) { s.SetFloat("k", 1.0f); }, true},
                      RewriteCase{"ZeroThenNegativeZero",
                                  [](PrefsStore& s) { s.SetFloat("k", 0.0f); },
                                  [](PrefsStore& s) { s.SetFloat("k", -0.0f); }, true},
                      RewriteCase{"DeleteOfAKeyTheStoreHolds",
                                  [](PrefsStore& s) { s.SetInt("k", 5); },
                                  [](PrefsStore& s) { s.DeleteKey("k"); }, true}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

// --- Damaged and hostile files ------------------------------------------------

struct DamageCase {
  const char* name;
  // Puts the damaged file or folder at the given path before a store is opened there.
  std::function<void(const fs::path&)> make;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.name;
}

std::string Garbage(std::size_t size) {
  // The fixed seed gives the same bytes on every call, so later tests can compare a file with a
  // fresh Garbage of the same size.
  std::mt19937 random(1234);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

class PrefsDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PrefsDamageTest, FileIsSetAsideAndAFreshStoreStarts) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  GetParam().make(file);
  const bool folder = fs::is_directory(file);
  // Read before the store opens, since opening moves the file away.
  const std::string before = folder ? "" : ReadBytes(file);
  const fs::path aside = WithSuffix(file, ".damaged-1");
  {
    LogCapture log;
    PrefsStore store(file);
    // Several cases hold a "coins" entry in the rejected file, and none of it may leak into the
    // new store.
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    // Done while the log is still captured, so a write that failed with a warning would break the
    // count of one.
    store.SetInt("fresh", 1);
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_THAT(log.warnings()[0], HasSubstr(file.string()));
    EXPECT_THAT(log.warnings()[0], HasSubstr(aside.string()));
  }
  ASSERT_TRUE(fs::exists(aside));
  if (folder) {
    EXPECT_TRUE(fs::is_directory(aside));
  } else {
    EXPECT_EQ(ReadBytes(aside), before) << "the damaged file must be kept as it was";
  }
  PrefsStore reopened(file);
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
  // The second opening accepted the fresh file, so nothing more was set aside.
  EXPECT_FALSE(fs::exists(WithSuffix(file, ".damaged-2")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsDamageTest,
    ::testing::Values(
        DamageCase{"TruncatedDatabase",
                   [](const fs::path& f) {
                     MakeRealDatabase(f);
                     // The header survives but describes more pages than are left.
                     fs::resize_file(f, fs::file_size(f) / 2);
                   }},
        DamageCase{"TruncatedInsideHeader",
                   [](const fs::path& f) {
                     MakeRealDatabase(f);
                     // An SQLite header is 100 bytes long, so this keeps the magic text but not
                     // the rest.
                     fs::resize_file(f, 40);
                   }},
        // Every row still reads; only a full check sees that the next write
        // would build on pages that do not exist.
        DamageCase{"BrokenFreeList",
                   [](const fs::path& f) {
                     {
                       MakeRealDatabase(f);
                       PrefsStore store(f);
                       // Emptying the rows leaves unused pages, which SQLite records in its free
                       // list. The inner block ends first, so no open store can overwrite the
                       // patch.
                       for (int i = 0; i < 200; ++i) store.DeleteKey("level." + std::to_string(i));
                     }
                     // Bytes 32 to 35 of the header hold the first free-list page, high byte
                     // first. They now say 0x7f00, page 32512, far beyond the end of the file.
                     PatchBytes(f, 32, std::string("\x00\x00\x7f\x00", 4));
                   }},
        DamageCase{"GarbageBytes", [](const fs::path& f) { WriteBytes(f, Garbage(8192)); }},
        DamageCase{"DatabaseMagicThenGarbage",
                   [](const fs::path& f) {
                     WriteBytes(f, std::string("SQLite format 3\0", 16) + Garbage(8192));
                   }},
        DamageCase{"EmptyFile", [](const fs::path& f) { WriteBytes(f, ""); }},
        DamageCase{"TextFile", [](const fs::path& f) { WriteBytes(f, "coins=5\nvolume=0.5\n"); }},
        DamageCase{"OtherProgramsDatabase",
                   [](const fs::path& f) {
                     // A healthy database, refused because it has no prefs table.
                     RunSql(f,
                            "CREATE TABLE settings (k TEXT, v TEXT); "
                            "INSERT INTO settings VALUES ('coins', '5');");
                   }},
        DamageCase{"WrongColumnTypes",
                   [](const fs::path& f) {
                     RunSql(f, "CREATE TABLE prefs (key INTEGER PRIMARY KEY, value BLOB);");
                   }},
        DamageCase{"NotStrict",
                   [](const fs::path& f) {
                     // Only STRICT is missing. Without it SQLite would turn the text '5' into the
                     // number 5 in an ANY column, so strings would not come back as they were set.
                     RunSql(f,
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT "
                            "NULL) WITHOUT ROWID; INSERT INTO prefs VALUES ('coins', '5');");
                   }},
        DamageCase{"ExtraColumn",
                   [](const fs::path& f) {
                     RunSql(f,
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT "
                            "NULL, extra ANY) STRICT, WITHOUT ROWID;");
                   }},
        DamageCase{"TriggerOnOurTable",
                   [](const fs::path& f) {
                     // The table and its rows are sound, but the trigger would empty the table on
                     // the next insert.
                     MakeRealDatabase(f);
                     RunSql(f,
                            "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN "
                            "DELETE FROM prefs; END;");
                   }},
        DamageCase{"FolderInItsPlace",
                   [](const fs::path& f) {
                     // The file inside shows that a folder which is not empty can be set aside
                     // too.
                     fs::create_directories(f / "inside");
                     WriteBytes(f / "inside" / "note", "kept");
                   }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(PrefsStoreTest, DamagedFileTakesTheFirstFreeNumber) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  // Takes the first number, so the garbage file must go to ".damaged-2" without replacing this
  // one.
  WriteBytes(WithSuffix(file, ".damaged-1"), "older");
  WriteBytes(file, Garbage(1000));
  { PrefsStore store(file); }
  EXPECT_EQ(ReadBytes(WithSuffix(file, ".damaged-1")), "older");
  EXPECT_EQ(ReadBytes(WithSuffix(file, ".damaged-2")), Garbage(1000));
}

TEST(PrefsStoreTest, ValuesTheGameCouldNotHaveWrittenAreIgnored) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  { PrefsStore(file).SetInt("good", 1); }
  // The integers are 2^32 and one below the smallest int, the real is beyond the largest float,
  // and no setter stores a blob.
  RunSql(file,
         "INSERT INTO prefs VALUES ('too big', 4294967296), ('too small', -2147483649), "
         "('huge real', 1e300), ('blob', x'00ff');");
  {
    LogCapture log;
    PrefsStore store(file);
    EXPECT_EQ(store.GetInt("good"), 1);
    for (const char* key : {"too big", "too small", "huge real", "blob"}) {
      EXPECT_FALSE(store.HasKey(key)) << key;
    }
    EXPECT_EQ(log.warnings().size(), 4u);
    // Odd values cost their own rows, one warning each, but do not condemn the whole file.
    EXPECT_FALSE(fs::exists(WithSuffix(file, ".damaged-1")));
    // Both replace and delete reach rows that were ignored when read.
    store.SetInt("too big", 3);
    store.DeleteKey("blob");
  }
  LogCapture log;
  PrefsStore reopened(file);
  EXPECT_EQ(reopened.GetInt("too big"), 3);
  // "too big" was replaced and "blob" deleted, which leaves "too small" and "huge real" to warn
  // about.
  EXPECT_EQ(log.warnings().size(), 2u);
}

// --- Where the file cannot be ---------------------------------------------

TEST(PrefsStoreTest, MissingParentFoldersAreCreated) {
  TempDir dir;
  const fs::path file = dir / "a" / "b" / "prefs.db";
  { PrefsStore(file).SetInt("coins", 3); }
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(PrefsStore(file).GetInt("coins"), 3);
}

void ExpectWorksInMemory(PrefsStore& store) {
  store.SetInt("coins", 3);
  store.SetString("name", "x");
  store.DeleteKey("name");
  EXPECT_EQ(store.GetInt("coins"), 3);
  EXPECT_FALSE(store.HasKey("name"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("coins"));
}

TEST(PrefsStoreTest, KeepsWorkingInMemoryWhenNoFolderCanBeMade) {
  TempDir dir;
  // A regular file where a folder is needed stops the path from being created, even for root.
  WriteBytes(dir / "blocker", "x");
  LogCapture log;
  PrefsStore store(dir / "blocker" / "prefs.db");
  ExpectWorksInMemory(store);
  EXPECT_EQ(log.warnings().size(), 1u) << "one line at open, none per write";
  EXPECT_EQ(ReadBytes(dir / "blocker"), "x");
}

TEST(PrefsStoreTest, KeepsWorkingInMemoryWhenADamagedFileCannotBeMoved) {
  if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
  TempDir dir;
  const fs::path locked = dir / "locked";
  fs::create_directory(locked);
  WriteBytes(locked / "prefs.db", Garbage(1000));
  // Without write permission on the folder the file can still be read but not renamed.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  {
    LogCapture log;
    PrefsStore store(locked / "prefs.db");
    ExpectWorksInMemory(store);
    EXPECT_EQ(log.warnings().size(), 1u);
  }
  // Restored after the store is gone, so that the temporary folder can be cleaned up.
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(locked / "prefs.db"), Garbage(1000));
}

// --- Killed processes ---------------------------------------------------------

TEST(PrefsStoreKillTest, EveryKeyWrittenBeforeSigkillIsThere) {
  constexpr int kKeys = 300;
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  const int status = RunChild([&] {
    PrefsStore store(file);
    for (int i = 0; i < kKeys; ++i) WriteKey(store, i);
    // SIGKILL cannot be caught, so the store's destructor never runs and every value must have
    // left the process by the time its Set returned.
    raise(SIGKILL);
  });
  ASSERT_TRUE(KilledBySigkill(status));
  PrefsStore reopened(file);
  for (int i = 0; i < kKeys; ++i) EXPECT_TRUE(HoldsKey(reopened, i));
  EXPECT_FALSE(fs::exists(WithSuffix(file, ".damaged-1")));
}

// Killed at whatever point it has reached: every Set it reported as returned
// is there, and no key holds anything but what was set.
TEST(PrefsStoreKillTest, KillAtAnyPointLeavesOnlyWholeWrites) {
  constexpr int kMaxKeys = 100000;
  constexpr int kKillAfter = 150;
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  int acks[2];
  // Created before the fork so that both processes share it.
  ASSERT_EQ(pipe(acks), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(acks[0]);
    PrefsStore store(file);
    for (int i = 0; i < kMaxKeys; ++i) {
      WriteKey(store, i);
      // Sent after WriteKey returns, so an index in the pipe vouches for a finished write.
      if (write(acks[1], &i, sizeof i) != sizeof i) _exit(1);
    }
    _exit(0);
  }
  // With its own write end closed, the parent sees end of file if the child dies early, instead of
  // waiting for ever.
  close(acks[1]);
  int lastAcked = -1;
  int received = 0;
  // Stops reading once index 150 has arrived. The child keeps running meanwhile, so lastAcked is a
  // lower bound on what it has written.
  while (lastAcked < kKillAfter && read(acks[0], &received, sizeof received) == sizeof received) {
    lastAcked = received;
  }
  // The kill comes before the read end is closed, as otherwise the child could die of SIGPIPE and
  // fail the check on its status.
  kill(pid, SIGKILL);
  close(acks[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(KilledBySigkill(status));
  ASSERT_GE(lastAcked, kKillAfter);

  PrefsStore reopened(file);
  for (int i = 0; i <= lastAcked; ++i) EXPECT_TRUE(HoldsKey(reopened, i));
  // Later keys may be there or not, depending on where the kill fell, but one that exists must
  // hold its proper value.
  for (int i = lastAcked + 1; i < kMaxKeys; ++i) {
    if (reopened.HasKey("key." + std::to_string(i))) {
      EXPECT_TRUE(HoldsKey(reopened, i));
    }
  }
  EXPECT_FALSE(fs::exists(WithSuffix(file, ".damaged-1")));
}

// A killed process leaves its journal behind; if the database itself is then
// lost, a new one must not be built from that stray journal.
TEST(PrefsStoreKillTest, StrayJournalOfALostFileIsNotReplayed) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  const int status = RunChild([&] {
    PrefsStore store(file);
    for (int i = 0; i < 30; ++i) WriteKey(store, i);
    raise(SIGKILL);
  });
  ASSERT_TRUE(KilledBySigkill(status));
  // SQLite normally removes this file when the last connection closes, so it takes a killed
  // process to leave one.
  ASSERT_TRUE(fs::exists(WithSuffix(file, "-wal"))) << "no journal left to test with";
  fs::remove(file);

  PrefsStore store(file);
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(store.HasKey("key." + std::to_string(i)));
  store.SetInt("after", 1);
  EXPECT_EQ(PrefsStore(file).GetInt("after"), 1);
}

// While the disk refuses writes the game keeps its values in memory; the
// first write that succeeds afterwards brings the whole file up to date, even
// when it sets a value memory already holds.
TEST(PrefsStoreKillTest, FileCatchesUpAfterWritesFailed) {
  // An exit code of its own, so the parent can tell a test that proved nothing from a real
  // failure.
  constexpr int kWritesDidNotFail = 3;
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  // The size limit applies to a whole process, so it is set in a child to spare the test runner.
  const int status = RunChild([&] {
    PrefsStore store(file);
    store.SetInt("before", 1);
    store.SetInt("coins", 1);
    // By default this signal ends the process when a write passes the size limit; ignored, it lets
    // the write fail with an error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit none = saved;
    // Lowers the soft limit alone, as an unprivileged process could not raise the hard one again.
    none.rlim_cur = 0;
    {
      LogCapture log;
      setrlimit(RLIMIT_FSIZE, &none);
      store.SetInt("coins", 5);
      store.DeleteKey("before");
      setrlimit(RLIMIT_FSIZE, &saved);
      if (log.warnings().empty()) _exit(kWritesDidNotFail);
    }
    // Memory already holds 5, so a store that merely skipped unchanged values would leave 1 on
    // disk.
    store.SetInt("coins", 5);
    raise(SIGKILL);
  });
  // Checked first so that the report gives the true reason rather than a missing SIGKILL.
  ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == kWritesDidNotFail)
      << "writes did not fail under a zero file-size limit; nothing was tested";
  ASSERT_TRUE(KilledBySigkill(status));
  PrefsStore reopened(file);
  EXPECT_EQ(reopened.GetInt("coins"), 5);
  // Nothing touched "before" after the limit was lifted, so its absence shows that the failed
  // delete was carried over as well.
  EXPECT_FALSE(reopened.HasKey("before"));
}

}  // namespace
}  // namespace zv
