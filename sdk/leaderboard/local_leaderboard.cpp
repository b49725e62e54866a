#include "sdk/leaderboard/local_leaderboard.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/files/atomic_file.hpp"

namespace zv {
namespace {

// A handful of boards fit in a few hundred bytes; anything far larger is not ours.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

std::optional<std::map<std::string, LocalLeaderboard::Board>> Parse(
    const std::vector<std::uint8_t>& bytes) {
  const auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!j.is_object() || !j.contains("boards") || !j["boards"].is_object()) return std::nullopt;
  std::map<std::string, LocalLeaderboard::Board> boards;
  for (const auto& [id, entry] : j["boards"].items()) {
    if (!entry.is_object() || !entry.contains("best") || !entry.contains("reports") ||
        !entry["best"].is_number_integer() || !entry["reports"].is_number_integer()) {
      return std::nullopt;
    }
    boards[id] = {entry["best"].get<int>(), entry["reports"].get<int>()};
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
  signedIn_ = signInAvailable_;
  spdlog::info("leaderboard: local player {}", signedIn_ ? "signed in" : "could not sign in");
  if (done) done(signedIn_);
}

void LocalLeaderboard::ReportScore(int score, const std::string& boardId, const Completion& done) {
  bool accepted = false;
  if (signedIn_) {
    auto boards = boards_;
    Board& board = boards[boardId];
    board.best = board.reports == 0 ? score : std::max(board.best, score);
    ++board.reports;
    accepted = Save(boards);
    if (accepted) boards_ = std::move(boards);
  }
  spdlog::info("leaderboard: score {} on '{}' {}", score, boardId,
               accepted ? "reported" : "not reported");
  if (done) done(accepted);
}

std::optional<LocalLeaderboard::Board> LocalLeaderboard::Find(const std::string& boardId) const {
  const auto it = boards_.find(boardId);
  if (it == boards_.end()) return std::nullopt;
  return it->second;
}

}  // namespace zv
