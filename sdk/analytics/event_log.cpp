#include "sdk/analytics/event_log.hpp"

#include <spdlog/spdlog.h>

#include "engine/prefs/damaged_file.hpp"

namespace zv::analytics {
namespace {

constexpr std::size_t kLogTextLimit = 200;
// A log larger than this at start-up is set aside as "<name>.old" (replacing
// the one before), so that years of play do not fill the data folder.
constexpr std::uintmax_t kMaxLogBytes = 1 << 20;

}  // namespace

EventLog::EventLog(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  // Something that is not a file at the log's name (a folder, say) would keep
  // the log shut for good; it is moved aside so that a fresh log can start.
  const auto status = std::filesystem::symlink_status(path_, ec);
  if (status.type() != std::filesystem::file_type::not_found &&
      status.type() != std::filesystem::file_type::regular) {
    std::error_code moveError;
    const auto aside = SetAsideDamaged(path_, moveError);
    if (aside.empty()) {
      spdlog::warn("analytics: {} is not a file and cannot be moved aside: {}", path_.string(),
                   moveError.message());
    } else {
      spdlog::warn("analytics: {} is not a file; set aside as {}", path_.string(),
                   aside.filename().string());
    }
  }
  if (std::filesystem::is_regular_file(path_, ec) &&
      std::filesystem::file_size(path_, ec) > kMaxLogBytes) {
    std::filesystem::rename(path_, std::filesystem::path(path_) += ".old", ec);
  }
  out_.open(path_, std::ios::app);
  if (!out_.is_open()) spdlog::warn("analytics: cannot write {}", path_.string());
}

void EventLog::Append(const nlohmann::json& line) {
  if (!writable()) return;
  // Text that is not UTF-8 (push data can be anything) is replaced, not fatal.
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_.flush();
}

std::string LogSafe(std::string_view text) {
  std::string out;
  for (const char c : text.substr(0, kLogTextLimit)) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      out += fmt::format("\\x{:02x}", u);
    } else {
      out += c;
    }
  }
  if (text.size() > kLogTextLimit) out += "...";
  return out;
}

}  // namespace zv::analytics
