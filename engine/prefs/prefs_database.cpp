#include "engine/prefs/prefs_database.hpp"

#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <strings.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

namespace zv {
namespace {

// STRICT keeps every value's storage class exactly as bound (the storage
// class is the key's type); WITHOUT ROWID makes the key the table's own order.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";
constexpr const char* kPutSql =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kEraseSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAllSql = "DELETE FROM prefs";

// Long enough to ride out another process's checkpoint, short enough that a
// stuck lock costs a hitch rather than a frozen game.
constexpr int kBusyTimeoutMs = 500;

// A hostile file could hold millions of bad rows; a handful of lines tells
// the story.
constexpr int kMaxIgnoredLines = 8;

struct ExpectedColumn {
  const char* name;
  const char* type;
  int notNull;
  int primaryKey;
};
constexpr std::array<ExpectedColumn, 2> kColumns = {{
    {"key", "TEXT", 1, 1},
    {"value", "ANY", 1, 0},
}};

struct Failure {
  bool damage;  // the file's contents are at fault, so setting it aside helps
  std::string reason;
};
using Outcome = std::optional<Failure>;

// Codes that describe the machine's state rather than the file's contents.
// Setting a file aside for these would throw away a player's good progress.
bool IsDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_AUTH:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
      return false;
    default:
      return true;
  }
}

Failure FailureFrom(sqlite3* db, int code) {
  return {IsDamage(code), sqlite3_errmsg(db)};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  const int bytes = sqlite3_column_bytes(row, column);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(bytes));
}

template <typename OnRow>
Outcome ForEachRow(sqlite3* db, const char* sql, OnRow&& onRow) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
  if (code != SQLITE_OK) return FailureFrom(db, code);
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    if (Outcome failure = onRow(raw)) return failure;
  }
  if (code != SQLITE_DONE) return FailureFrom(db, code);
  return std::nullopt;
}

Outcome CheckIntegrity(sqlite3* db) {
  return ForEachRow(db, "PRAGMA quick_check(1)", [](sqlite3_stmt* row) -> Outcome {
    const std::string verdict = ColumnText(row, 0);
    if (verdict == "ok") return std::nullopt;
    return Failure{true, "it fails the integrity check: " + verdict};
  });
}

// Anything in the schema besides our one table could act on our writes
// (a trigger) or means the file belongs to something else.
Outcome CheckSchema(sqlite3* db, bool& hasTable) {
  hasTable = false;
  Outcome failure =
      ForEachRow(db, "SELECT type, name FROM sqlite_schema", [&](sqlite3_stmt* row) -> Outcome {
        const std::string type = ColumnText(row, 0);
        const std::string name = ColumnText(row, 1);
        if (type == "table" && name == "prefs") {
          hasTable = true;
          return std::nullopt;
        }
        return Failure{true, fmt::format("it holds an unexpected {} '{:.80}'", type, name)};
      });
  if (failure || !hasTable) return failure;

  bool shapeMatches = false;
  failure = ForEachRow(db, "PRAGMA main.table_list('prefs')", [&](sqlite3_stmt* row) -> Outcome {
    shapeMatches = ColumnText(row, 2) == "table" && sqlite3_column_int(row, 3) == 2 &&
                   sqlite3_column_int(row, 4) == 1 && sqlite3_column_int(row, 5) == 1;
    return std::nullopt;
  });
  if (failure) return failure;
  if (!shapeMatches) return Failure{true, "its prefs table is not a strict table without rowid"};

  std::size_t index = 0;
  failure = ForEachRow(db, "PRAGMA main.table_info('prefs')", [&](sqlite3_stmt* row) -> Outcome {
    const std::string name = ColumnText(row, 1);
    const std::string type = ColumnText(row, 2);
    const bool matches = index < kColumns.size() && name == kColumns[index].name &&
                         strcasecmp(type.c_str(), kColumns[index].type) == 0 &&
                         sqlite3_column_int(row, 3) == kColumns[index].notNull &&
                         sqlite3_column_int(row, 5) == kColumns[index].primaryKey;
    ++index;
    if (matches) return std::nullopt;
    return Failure{true,
                   fmt::format("its prefs table has a wrong column '{:.80}' {:.80}", name, type)};
  });
  if (failure) return failure;
  if (index != kColumns.size()) return Failure{true, "its prefs table has the wrong columns"};
  return std::nullopt;
}

// Only values the game itself could have written are taken; anything else
// came from somewhere we do not trust.
std::optional<PrefsValue> ReadValue(sqlite3_stmt* row, int column, std::string& why) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(row, column);
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        why = fmt::format("integer {} is out of range", value);
        return std::nullopt;
      }
      return PrefsValue(std::in_place_type<int>, static_cast<int>(value));
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(row, column);
      // Infinities are floats too; a finite value beyond float range is not.
      if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        why = fmt::format("real {} is out of float range", value);
        return std::nullopt;
      }
      return PrefsValue(std::in_place_type<float>, static_cast<float>(value));
    }
    case SQLITE_TEXT:
      return PrefsValue(std::in_place_type<std::string>, ColumnText(row, column));
    case SQLITE_BLOB:
      why = "its value is a blob";
      return std::nullopt;
    default:
      why = "its value is null";
      return std::nullopt;
  }
}

Outcome Load(sqlite3* db, const std::filesystem::path& file, PrefsValues& values) {
  int ignored = 0;
  Outcome failure =
      ForEachRow(db, "SELECT key, value FROM prefs", [&](sqlite3_stmt* row) -> Outcome {
        std::string why;
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
          why = "its key is not text";
        } else if (std::optional<PrefsValue> value = ReadValue(row, 1, why)) {
          values.insert_or_assign(ColumnText(row, 0), std::move(*value));
          return std::nullopt;
        }
        if (++ignored <= kMaxIgnoredLines) {
          spdlog::warn("prefs file {}: ignoring key '{:.80}': {}", file.string(),
                       ColumnText(row, 0), why);
        }
        return std::nullopt;
      });
  if (ignored > kMaxIgnoredLines) {
    spdlog::warn("prefs file {}: ignored {} values in all", file.string(), ignored);
  }
  return failure;
}

Outcome RunFixed(sqlite3* db, const char* sql) {
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return FailureFrom(db, code);
  return std::nullopt;
}

// WAL: a commit appends to one file and syncs it once, where the rollback
// journal creates, syncs and deletes a journal and syncs the database too
// (about three times slower per write on our test machine). FULL makes WAL
// sync on every commit, so a returned write also survives power loss, not
// only a killed process.
Outcome Configure(sqlite3* db, const std::filesystem::path& file) {
  std::string mode;
  Outcome failure = ForEachRow(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) -> Outcome {
    mode = ColumnText(row, 0);
    return std::nullopt;
  });
  if (failure) return failure;
  if (mode != "wal") {
    // Still durable with a rollback journal; only slower.
    spdlog::debug("prefs file {}: WAL refused, journal mode stays {}", file.string(), mode);
  }
  return RunFixed(db, "PRAGMA synchronous=FULL");
}

int BindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
  return std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) {
          return sqlite3_bind_int(statement, index, v);
        } else if constexpr (std::is_same_v<T, float>) {
          return sqlite3_bind_double(statement, index, static_cast<double>(v));
        } else {
          // The caller's string outlives the step; Execute clears the binding.
          return sqlite3_bind_text64(statement, index, v.data(), v.size(), SQLITE_STATIC,
                                     SQLITE_UTF8);
        }
      },
      value);
}

int BindKey(sqlite3_stmt* statement, const std::string& key) {
  return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void PrefsDatabase::ConnectionCloser::operator()(sqlite3* connection) const {
  sqlite3_close_v2(connection);
}

void PrefsDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(sqlite3* connection) : connection_(connection) {}

PrefsDatabase::~PrefsDatabase() = default;

PrefsOpenResult PrefsDatabase::Open(const std::filesystem::path& file) {
  PrefsOpenResult result;
  const auto fail = [&result](Failure failure) {
    result.outcome = failure.damage ? PrefsOpenResult::Outcome::kDamaged
                                    : PrefsOpenResult::Outcome::kUnavailable;
    result.reason = std::move(failure.reason);
    return std::move(result);
  };

  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  const bool existed = status.type() != std::filesystem::file_type::not_found;
  if (existed && error) return fail({false, error.message()});
  if (existed && !std::filesystem::is_regular_file(status)) {
    return fail({true, std::filesystem::is_directory(status) ? "a folder stands in its place"
                                                             : "it is not a regular file"});
  }
  // Absolute, so a relative name such as ":memory:" is never read as one of
  // SQLite's special names.
  const auto absolute = std::filesystem::absolute(file, error);
  if (error) return fail({false, error.message()});

  sqlite3* db = nullptr;
  const int code =
      sqlite3_open_v2(absolute.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(db));
  if (code != SQLITE_OK) return fail({false, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)});
  sqlite3_extended_result_codes(db, 1);
  // A hostile file must not be able to run its own SQL through our writes.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  bool hasTable = false;
  if (Outcome failure = CheckIntegrity(db)) return fail(*failure);
  if (Outcome failure = CheckSchema(db, hasTable)) return fail(*failure);
  // An empty file that we did not just create is not one we wrote: we create
  // the table right after creating the file.
  if (!hasTable && existed) return fail({true, "it holds no prefs table"});
  if (hasTable) {
    if (Outcome failure = Load(db, file, result.values)) return fail(*failure);
  }
  // Read-only: the values are good, the game just cannot save.
  if (sqlite3_db_readonly(db, "main") == 1) return fail({false, "it is read-only"});
  if (Outcome failure = Configure(db, file)) return fail(*failure);
  if (!hasTable) {
    if (Outcome failure = RunFixed(db, kCreateTable)) return fail(*failure);
  }

  const auto prepare = [db](const char* sql, Statement& statement) -> Outcome {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (prepared != SQLITE_OK) return FailureFrom(db, prepared);
    return std::nullopt;
  };
  for (auto [sql, statement] :
       {std::pair{kPutSql, &database->put_}, std::pair{kEraseSql, &database->erase_},
        std::pair{kEraseAllSql, &database->eraseAll_}}) {
    if (Outcome failure = prepare(sql, *statement)) return fail(*failure);
  }

  spdlog::debug("prefs file {}: opened with {} keys", file.string(), result.values.size());
  result.outcome = PrefsOpenResult::Outcome::kOpened;
  result.database = std::move(database);
  return result;
}

bool PrefsDatabase::Bind(int result) {
  if (result == SQLITE_OK) return true;
  lastError_ = sqlite3_errmsg(connection_.get());
  return false;
}

bool PrefsDatabase::Execute(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE) lastError_ = sqlite3_errmsg(connection_.get());
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE;
}

bool PrefsDatabase::ExecuteFixed(const char* sql) {
  if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  lastError_ = sqlite3_errmsg(connection_.get());
  return false;
}

// Outside a transaction each statement commits on its own, so one step is
// one durable write.
bool PrefsDatabase::Put(const std::string& key, const PrefsValue& value) {
  sqlite3_stmt* statement = put_.get();
  if (!Bind(BindKey(statement, key)) || !Bind(BindValue(statement, 2, value))) {
    sqlite3_clear_bindings(statement);
    return false;
  }
  return Execute(statement);
}

bool PrefsDatabase::Erase(const std::string& key) {
  sqlite3_stmt* statement = erase_.get();
  if (!Bind(BindKey(statement, key))) {
    sqlite3_clear_bindings(statement);
    return false;
  }
  return Execute(statement);
}

bool PrefsDatabase::EraseAll() {
  return Execute(eraseAll_.get());
}

bool PrefsDatabase::ReplaceAll(const PrefsValues& values) {
  if (!ExecuteFixed("BEGIN IMMEDIATE")) return false;
  bool ok = Execute(eraseAll_.get());
  for (auto it = values.begin(); ok && it != values.end(); ++it) ok = Put(it->first, it->second);
  if (ok && ExecuteFixed("COMMIT")) return true;
  const std::string error = lastError_;
  // A failed COMMIT can leave the transaction open; if it is already gone this
  // fails harmlessly.
  ExecuteFixed("ROLLBACK");
  lastError_ = error;
  return false;
}

std::string PrefsDatabase::LastError() const {
  return lastError_;
}

}  // namespace zv
