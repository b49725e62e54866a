/*
 * Keeps the best score and report count of each board in memory and mirrors them to one JSON file.
 * The constructor loads that file, each report made while signed in rewrites it whole, and lookups
 * read memory only. A changed set of boards becomes current only after it has been saved, so
 * memory does not run ahead of the file.
 */
#include "sdk/leaderboard/local_leaderboard.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/services.hpp"
#include "engine/files/atomic_file.hpp"

namespace zv {
namespace {

// A handful of boards fit in a few hundred bytes; anything far larger is not ours.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// A number this file could have been written with: an int, and for a count
// not below zero. Anything else means the file is not ours.
std::optional<int> StoredInt(const nlohmann::json& value, std::int64_t lowest) {
  // The JSON parser stores non-negative integers as unsigned, so they are checked here before the
  // narrowing cast: 3000000000 is refused, not wrapped. `lowest` is not needed in this branch, as
  // both callers pass zero or less.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(n);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto n = value.get<std::int64_t>();
  if (n < lowest || n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<std::map<std::string, LocalLeaderboard::Board>> Parse(
    const std::vector<std::uint8_t>& bytes) {
  const auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  // With exceptions turned off, malformed text parses to a discarded value, which is not an object
  // and so ends here too.
  if (!j.is_object() || !j.contains("boards") || !j["boards"].is_object()) return std::nullopt;
  std::map<std::string, LocalLeaderboard::Board> boards;
  for (const auto& [id, entry] : j["boards"].items()) {
    // One bad entry rejects the whole file; no partial set of boards is returned.
    if (!entry.is_object() || !entry.contains("best") || !entry.contains("reports")) {
      return std::nullopt;
    }
    const auto best = StoredInt(entry["best"], std::numeric_limits<int>::min());
    const auto reports = StoredInt(entry["reports"], 0);
    if (!best || !reports) return std::nullopt;
    boards[id] = {*best, *reports};
  }
  return boards;
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::filesystem::path dataDir)
    : file_(std::move(dataDir) / kFileName) {
  Load();
}

LocalLeaderboard& LocalLeaderboard::Of(Engine& engine) {
  if (auto* service = engine.services().Find<LocalLeaderboard>()) return *service;
  return engine.services().Provide(std::make_shared<LocalLeaderboard>(engine.config().dataDir));
}

void LocalLeaderboard::Load() {
  const auto bytes = ReadFileBytes(file_, kMaxFileBytes);
  // Having no bytes to read, as on a first run, leaves the boards empty without a warning.
  if (!bytes) return;
  if (auto boards = Parse(*bytes)) {
    boards_ = std::move(*boards);
    return;
  }
  spdlog::warn("leaderboard: {} is not a board file, starting with empty boards", file_.string());
}

bool LocalLeaderboard::Save(const std::map<std::string, Board>& boards) const {
  nlohmann::json j;
  j["boards"] = nlohmann::json::object();
  for (const auto& [id, board] : boards) {
    j["boards"][id] = {{"best", board.best}, {"reports", board.reports}};
  }
  const std::string text = j.dump(1) + "\n";
  return WriteFileAtomically(
      file_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void LocalLeaderboard::SignIn(const Completion& done) {
  // Availability is sampled only at this moment: switching it off later does not end a session
  // already signed in.
  signedIn_ = signInAvailable_;
  spdlog::info("leaderboard: local player {}", signedIn_ ? "signed in" : "could not sign in");
  if (done) done(signedIn_);
}

void LocalLeaderboard::ReportScore(int score, const std::string& boardId, const Completion& done) {
  bool accepted = false;
  if (signedIn_) {
    // The report is applied to a copy, which replaces boards_ only if Save succeeds. A failed
    // write therefore leaves both best and count as they were.
    auto boards = boards_;
    Board& board = boards[boardId];
    // A new board starts with best 0, which would beat any negative score, so the first report is
    // taken as it is. Reports of -5 and then -9 leave -5.
    board.best = board.reports == 0 ? score : std::max(board.best, score);
    board.reports = SaturatingAdd(board.reports, 1);
    accepted = Save(boards);
    if (accepted) boards_ = std::move(boards);
  }
  spdlog::info("leaderboard: score {} on '{}' {}", score, boardId,
               accepted ? "reported" : "not reported");
  // Called last, so a completion that calls Find already sees the new best.
  if (done) done(accepted);
}

std::optional<LocalLeaderboard::Board> LocalLeaderboard::Find(const std::string& boardId) const {
  const auto it = boards_.find(boardId);
  if (it == boards_.end()) return std::nullopt;
  return it->second;
}

}  // namespace zv
