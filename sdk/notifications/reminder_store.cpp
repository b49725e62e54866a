/*
 * Holds one channel's reminders in the order they were sent and writes the full list to its file
 * after each change. The constructor reads the list back, dropping entries that ReminderFromJson
 * refuses.
 */
#include "sdk/notifications/reminder_store.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/files/atomic_file.hpp"

namespace zv::notifications {
namespace {

constexpr std::size_t kMaxFileBytes = 256 * 1024;

}  // namespace

ReminderStore::ReminderStore(std::filesystem::path file) : file_(std::move(file)) {
  const auto bytes = ReadFileBytes(file_, kMaxFileBytes);
  if (!bytes) return;
  const auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!json.is_array()) {
    spdlog::warn("notifications: {} is not a list of reminders; starting empty", file_.string());
    return;
  }
  for (const auto& entry : json) {
    if (pending_.size() == kMaxPending) break;
    if (auto reminder = ReminderFromJson(entry)) pending_.push_back(std::move(*reminder));
  }
}

void ReminderStore::CancelAll() {
  pending_.clear();
  Save();
}

void ReminderStore::Send(const Reminder& reminder) {
  if (reminder.id != 0)
    std::erase_if(pending_, [&](const Reminder& r) { return r.id == reminder.id; });
  // When full, the entry at the front, the one sent longest ago, makes room, whatever its due
  // time.
  if (pending_.size() == kMaxPending) pending_.erase(pending_.begin());
  pending_.push_back(reminder);
  Save();
}

std::vector<Reminder> ReminderStore::TakeDue(std::int64_t nowMs) {
  std::vector<Reminder> due;
  for (Reminder& r : pending_) {
    if (r.dueMs > nowMs) continue;
    due.push_back(r);
    // Skips all missed times at once, so a long absence gives one delivery. Due at 1000, repeating
    // every 500, now 2200: 1200 / 500 + 1 = 3 steps, so next at 2500. The copy in `due` keeps the
    // old time for sorting.
    if (r.repeatMs > 0) r.dueMs += ((nowMs - r.dueMs) / r.repeatMs + 1) * r.repeatMs;
  }
  if (due.empty()) return due;
  // Repeating reminders now lie after nowMs, so this removes just the delivered one-shot ones.
  std::erase_if(pending_, [&](const Reminder& r) { return r.dueMs <= nowMs; });
  std::stable_sort(due.begin(), due.end(),
                   [](const Reminder& a, const Reminder& b) { return a.dueMs < b.dueMs; });
  Save();
  return due;
}

void ReminderStore::Save() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Reminder& r : pending_) list.push_back(ToJson(r));
  // Invalid UTF-8 in a text is written as the replacement character; the default handler would
  // throw.
  const std::string text = list.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  WriteFileAtomically(file_,
                      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zv::notifications
