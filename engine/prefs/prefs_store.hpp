#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/prefs_value.hpp"

namespace zv {

class PrefsDatabase;

// The game's settings and progress: int, float and string keys with a
// presence test, kept in one database file.
//
// The whole table lives in memory, so reads never touch the disk and a Set
// that stores what is already there writes nothing (the game sets some keys
// every frame). Every other Set or Delete is on disk when it returns, and
// survives the process being killed right after.
//
// A key holds one type at a time: reading it as another type gives the
// default, setting it as another type replaces it.
//
// A damaged file is moved aside to "<file>.damaged-<N>" and the store starts
// empty; if no file can be used at all, the store keeps working in memory.
// Nothing found on disk makes it throw. Not thread-safe.
class PrefsStore {
 public:
  explicit PrefsStore(std::filesystem::path file);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  PrefsStore(PrefsStore&&) noexcept;
  PrefsStore& operator=(PrefsStore&&) noexcept;

  bool HasKey(const std::string& key) const;
  // The stored value with its type, or nothing for an absent key.
  std::optional<PrefsValue> Get(const std::string& key) const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

  void SetInt(const std::string& key, int value);
  // NaN is refused (and logged): the database cannot hold it, so it would not
  // survive a restart.
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  const std::filesystem::path& file() const { return file_; }

 private:
  void Open();
  template <typename T>
  void Set(const std::string& key, const T& value);
  template <typename Write>
  void Persist(Write&& write);

  std::filesystem::path file_;
  PrefsValues values_;
  std::unique_ptr<PrefsDatabase> database_;  // null when keeping preferences in memory only
  // A write failed, so the file may disagree with memory: the next write
  // rewrites the whole table, even one that changes nothing in memory.
  bool fileBehind_ = false;
};

}  // namespace zv
