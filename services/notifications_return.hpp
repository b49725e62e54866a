#pragma once

#include <cstdint>
#include <vector>

#include "sdk/notifications/reminder.hpp"

namespace zv {

class Engine;

// The reminders that ask the player to come back, scheduled afresh at every
// departure so that they count from the last time the player left.
inline constexpr const char* kFreeCoinsData = "coins";
inline constexpr const char* kReturnData = "notify";
inline constexpr int kFreeCoinsGift = 100;
// Below this many coins the one-day reminder offers the gift.
inline constexpr int kFreeCoinsBelow = 50;

// The three reminders for a departure at `nowMs`: one after a day (the gift,
// the doors still closed, or a plain call back, by `coins` and `pick` 0 or 1),
// one after three days and one after a week.
std::vector<notifications::Reminder> ReturnReminders(int coins, int maxLevel, int pick,
                                                     std::int64_t nowMs);

// Replaces the pending return reminders with the three for leaving now, from
// the stored balance and progress and a fresh random pick.
void ScheduleReturnReminders(Engine& engine);

}  // namespace zv
