#pragma once

#include <cstdint>

namespace zv {

class Engine;

// The two daily reminders, at noon and at half past eight in the evening.
inline constexpr int kNoonReminderId = 1;
inline constexpr int kEveningReminderId = 2;
inline constexpr int kNoonSecond = 12 * 3600;
inline constexpr int kEveningSecond = 20 * 3600 + 30 * 60;
inline constexpr std::int64_t kDailyRepeatMs = 86'400'000;

// Milliseconds from `nowSecondOfDay` (local time, with its fraction) to the
// next `targetSecondOfDay`, in whole seconds: due at once exactly at the target,
// a day later once it has passed.
std::int64_t DailyReminderDelayMs(int targetSecondOfDay, double nowSecondOfDay);

// Clears the daily reminders and sets both up from the local time now.
void SetNotify(Engine& engine);

}  // namespace zv
