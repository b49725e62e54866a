/*
 * Counts for how many consecutive frames each key has been requested, relying on NextFrame to
 * separate the frames.
 */
#include "engine/render/size_settler.hpp"

#include <iterator>

namespace zv {

void SizeSettler::NextFrame() {
  ++frame_;
  if (frame_ % 64 != 0) return;
  for (auto it = seen_.begin(); it != seen_.end();) {
    it = frame_ - it->second.frame > 2 ? seen_.erase(it) : std::next(it);
  }
}

bool SizeSettler::Settled(const std::string& key) {
  if (frames_ <= 1) return true;
  Seen& s = seen_[key];
  // Repeated requests within a frame count once. With frames_ at 3, requests in frames 5, 6 and 7
  // settle in 7.
  if (s.frame != frame_) {
    s.run = s.frame == frame_ - 1 ? s.run + 1 : 1;
    s.frame = frame_;
  }
  return s.run >= frames_;
}

const std::string* SizeSettler::Last(const std::string& identity) const {
  const auto it = last_.find(identity);
  return it == last_.end() ? nullptr : &it->second;
}

}  // namespace zv
