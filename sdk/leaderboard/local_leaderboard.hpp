#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zv {

class Engine;

// The leaderboard service of this build: everything stays on this machine. The
// local player signs in for the session; each board keeps the best score
// reported and how many reports it took, in one small file of the data folder
// that is replaced atomically, so a crash leaves the old boards or the new.
// Completions are called before the call returns.
class LocalLeaderboard {
 public:
  static constexpr const char* kFileName = "leaderboard.json";
  using Completion = std::function<void(bool success)>;

  struct Board {
    int best = 0;
    int reports = 0;
  };

  explicit LocalLeaderboard(std::filesystem::path dataDir);

  // The service of this engine, made on first use over its data folder.
  static LocalLeaderboard& Of(Engine& engine);

  // Fails when sign-ins are switched off, as on a device without an account.
  void SignIn(const Completion& done);
  void SignOut() { signedIn_ = false; }
  bool IsSignedIn() const { return signedIn_; }
  void SetSignInAvailable(bool available) { signInAvailable_ = available; }

  // Keeps the higher of the board's best and `score`. Fails when signed out or
  // when the file cannot be written (the boards in memory then stay as they were).
  void ReportScore(int score, const std::string& boardId, const Completion& done);
  std::optional<Board> Find(const std::string& boardId) const;

 private:
  void Load();
  bool Save(const std::map<std::string, Board>& boards) const;

  std::filesystem::path file_;
  std::map<std::string, Board> boards_;
  bool signedIn_ = false;
  bool signInAvailable_ = true;
};

}  // namespace zv
