#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/prefs_value.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

class PrefsDatabase;

// What opening a prefs file found.
struct PrefsOpenResult {
  enum class Outcome {
    kOpened,       // `database` is ready and `values` holds the whole table
    kDamaged,      // the file is not a prefs database we can trust; `reason` says why
    kUnavailable,  // the file could not be used for a cause outside it (locks, I/O,
                   // permissions); `values` holds whatever could still be read
  };
  Outcome outcome = Outcome::kUnavailable;
  std::string reason;
  std::unique_ptr<PrefsDatabase> database;
  PrefsValues values;
};

// The SQLite side of the prefs store: one connection to one file holding one
// table, and a prepared statement for each kind of write. Every write is its
// own committed transaction with a full sync, so it survives the process
// being killed the moment the call returns. Not thread-safe.
class PrefsDatabase {
 public:
  // Opens or creates `file`, checks that it is ours and reads the table.
  // Never throws for anything found on disk.
  static PrefsOpenResult Open(const std::filesystem::path& file);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Each returns false when the change did not commit; LastError() says why.
  bool Put(const std::string& key, const PrefsValue& value);
  bool Erase(const std::string& key);
  bool EraseAll();
  // Makes the table hold exactly `values`, in one transaction.
  bool ReplaceAll(const PrefsValues& values);

  std::string LastError() const;

 private:
  struct ConnectionCloser {
    void operator()(sqlite3* connection) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  explicit PrefsDatabase(sqlite3* connection);

  // Runs a prepared write to completion and leaves it ready for the next use.
  bool Execute(sqlite3_stmt* statement);
  // Runs SQL written here, never SQL made from outside data.
  bool ExecuteFixed(const char* sql);
  bool Bind(int result);

  // Declared first so the statements are finalized before it closes.
  std::unique_ptr<sqlite3, ConnectionCloser> connection_;
  Statement put_;
  Statement erase_;
  Statement eraseAll_;
  std::string lastError_;
};

}  // namespace zv
