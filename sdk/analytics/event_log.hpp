#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace zv::analytics {

// The service's debug view: one JSON object per line, appended and flushed as
// it happens, so a reader (or a test) sees every line that was sent.
class EventLog {
 public:
  explicit EventLog(std::filesystem::path path);

  // Whether lines can be written (the folder exists and the file opens).
  bool writable() const { return out_.is_open() && out_.good(); }
  void Append(const nlohmann::json& line);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::ofstream out_;
};

// Text from outside (push data, names of dropped files) made safe for one log
// line: control characters escaped and the length capped.
std::string LogSafe(std::string_view text);

}  // namespace zv::analytics
