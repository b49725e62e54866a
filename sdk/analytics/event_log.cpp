#include "sdk/analytics/event_log.hpp"

#include <spdlog/spdlog.h>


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
