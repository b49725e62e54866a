#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "sdk/notifications/reminder.hpp"

namespace zv::notifications {

// The pending reminders of one notification channel, kept in a JSON file of
// the data folder and rewritten whole (atomically) on every change, so that
// they outlive the app as a phone's scheduled notifications do.
class ReminderStore {
 public:
  // The most reminders a file may hold; a larger file is read up to this many.
  static constexpr std::size_t kMaxPending = 64;

  explicit ReminderStore(std::filesystem::path file);

  const std::vector<Reminder>& pending() const { return pending_; }
  void CancelAll();
  void Send(const Reminder& reminder);
  // The reminders whose time has come by `nowMs`, in time order. One-shot
  // reminders leave the store; repeating ones move to their next time after now.
  std::vector<Reminder> TakeDue(std::int64_t nowMs);

 private:
  void Save() const;

  std::filesystem::path file_;
  std::vector<Reminder> pending_;
};

}  // namespace zv::notifications
