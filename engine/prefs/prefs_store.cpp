/*
 * Answers preference reads from a map in memory and passes changes on to a database file.
 * Construction loads the file once, moving a damaged one aside and trying once more, and a null
 * database_ afterwards means memory only. The typed setters meet in Set, which changes the map
 * first; Set and both deletes then hand their write to Persist. Persist depends on that order,
 * because after a failed write it saves the whole map instead of the single change.
 */
#include "engine/prefs/prefs_store.hpp"

#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/prefs/damaged_file.hpp"
#include "engine/prefs/prefs_database.hpp"

namespace zv {
namespace {

// An absent key and a key holding another type both come back as null, so the typed getters need
// one test to fall back to the default. The pointer refers into the map, so it must be used before
// the entry changes.
template <typename T>
const T* Find(const PrefsValues& values, const std::string& key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Floats compare by their bits: 0.0 and -0.0 are different settings, and
// writing one over the other must reach the disk.
bool Same(float stored, float value) {
  return std::memcmp(&stored, &value, sizeof(float)) == 0;
}

// Serves int and string; for two floats the plain overload above is the better match and wins.
template <typename T>
bool Same(const T& stored, const T& value) {
  return stored == value;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
  // Whatever goes wrong while opening, the game still gets a working store.
  try {
    Open();
  } catch (const std::exception& e) {
    spdlog::warn("prefs file {}: cannot be opened ({}); keeping preferences in memory only",
                 file_.string(), e.what());
    database_.reset();
  }
}

// The destructor and moves are defined here because the header only declares PrefsDatabase, and
// unique_ptr needs the complete type to delete it.
PrefsStore::~PrefsStore() = default;
PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;

void PrefsStore::Open() {
  const std::string name = file_.string();
  if (file_.empty()) {
    spdlog::warn("prefs: no file given; keeping preferences in memory only");
    return;
  }
  std::error_code error;
  // A bare file name has no parent to create; skipping the call leaves `error` clear, so the check
  // below passes.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  if (error) {
    spdlog::warn("prefs file {}: cannot create its folder ({}); keeping preferences in memory only",
                 name, error.message());
    return;
  }

  PrefsOpenResult opened = PrefsDatabase::Open(file_);
  if (opened.outcome == PrefsOpenResult::Outcome::kDamaged) {
    // Taken out now because the second Open overwrites `opened`, while the later messages still
    // need the first reason.
    const std::string reason = std::move(opened.reason);
    const std::filesystem::path aside = SetAsideDamaged(file_, error);
    if (aside.empty()) {
      spdlog::warn(
          "prefs file {} is damaged ({}) and cannot be moved aside ({}); keeping preferences in "
          "memory only",
          name, reason, error.message());
      return;
    }
    // The path is free after the move, so this normally creates a new file. A second failure of
    // either kind ends in memory-only mode, with no further move.
    opened = PrefsDatabase::Open(file_);
    if (opened.outcome != PrefsOpenResult::Outcome::kOpened) {
      spdlog::warn(
          "prefs file {} is damaged ({}); moved it to {} but cannot start a fresh one ({}); "
          "keeping preferences in memory only",
          name, reason, aside.string(), opened.reason);
      return;
    }
    spdlog::warn("prefs file {} is damaged ({}); moved it to {} and started a fresh one", name,
                 reason, aside.string());
  }
  // Taken before the outcome is tested: a read-only file, for example, is reported unavailable but
  // its loaded values still serve the getters.
  values_ = std::move(opened.values);
  if (opened.outcome != PrefsOpenResult::Outcome::kOpened) {
    spdlog::warn("prefs file {}: cannot be used ({}); keeping preferences in memory only", name,
                 opened.reason);
    return;
  }
  database_ = std::move(opened.database);
}

std::optional<PrefsValue> PrefsStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool PrefsStore::HasKey(const std::string& key) const {
  return values_.contains(key);
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
  const int* value = Find<int>(values_, key);
  return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
  const float* value = Find<float>(values_, key);
  return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : defaultValue;
}

void PrefsStore::SetInt(const std::string& key, int value) {
  Set(key, value);
}

void PrefsStore::SetFloat(const std::string& key, float value) {
  // Returning before Set leaves any earlier value of the key in place, in memory and on disk.
  if (std::isnan(value)) {
    spdlog::warn("prefs: refusing NaN for key '{:.80}'", key);
    return;
  }
  Set(key, value);
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

template <typename T>
void PrefsStore::Set(const std::string& key, const T& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(key, PrefsValue(std::in_place_type<T>, value)).first;
  } else if (T* current = std::get_if<T>(&it->second)) {
    // An equal value may stop here only while the file is current. If storing 5 failed, setting 5
    // again must go on to Persist to retry.
    if (Same(*current, value) && !fileBehind_) return;
    *current = value;  // assigning in place keeps a string's buffer
  } else {
    it->second.template emplace<T>(value);
  }
  Persist([&it](PrefsDatabase& database) { return database.Put(it->first, it->second); });
}

// Deletes always reach the file, even for keys memory does not hold: the file
// may still have a row that was ignored when it was read.
void PrefsStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  Persist([&key](PrefsDatabase& database) { return database.Erase(key); });
}

void PrefsStore::DeleteAll() {
  values_.clear();
  Persist([](PrefsDatabase& database) { return database.EraseAll(); });
}

// Memory has already changed: if the disk refuses, the game keeps going on
// what it set and the file catches up at the next write that succeeds.
template <typename Write>
void PrefsStore::Persist(Write&& write) {
  if (!database_) return;
  // When the file is behind, `write` is not called, since its change is already in values_. If a
  // Put of one key failed and another key is then deleted, ReplaceAll saves the first and leaves
  // out the second.
  const bool written = fileBehind_ ? database_->ReplaceAll(values_) : write(*database_);
  if (!written && !fileBehind_) {
    spdlog::warn("prefs file {}: a write failed ({}); will retry with the next write",
                 file_.string(), database_->LastError());
  } else if (!written) {
    spdlog::debug("prefs file {}: write still failing ({})", file_.string(),
                  database_->LastError());
  } else if (fileBehind_) {
    spdlog::info("prefs file {}: writes succeed again; file brought up to date", file_.string());
  }
  // Updated last, because the branches above compare the new result with the previous state: the
  // first failure warns, repeats log at debug level, and a recovery is reported once.
  fileBehind_ = !written;
}

}  // namespace zv
