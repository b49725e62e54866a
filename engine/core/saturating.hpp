#pragma once

#include <limits>

namespace zv {

// Counts and balances come back from files and the preferences store, where
// anything may have been written; adding to one must never wrap around to a
// negative number, so sums stop at the limits of int.
inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace zv
