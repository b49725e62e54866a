#pragma once

namespace zv {

// The player-facing level index (0-based) that the level screen plays next.
struct SelectLevel {
  static inline int selectedLevel = 0;
};

}  // namespace zv
