/*
 * Works out what a clip shows and which events playback passes, keeping nothing between calls.
 * ClipTimeAt turns elapsed seconds into a place in the clip for Sample, while ForEachEventPassed
 * takes the unwrapped seconds and counts the loops itself.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>
#include <cmath>

namespace zv {

TrackValue Sample(const Track& track, float time) {
  const auto& keys = track.keys;
  if (keys.empty()) return {};
  // Finds the first key strictly later than `time`. A time exactly on a key takes that key as the
  // earlier one, and a.time <= time < b.time keeps the divisor below above zero.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  if (track.interpolation.kind == Interpolation::Kind::Step || PropertyIsStepped(track.property))
    return a.value;
  float f = (time - a.time) / (b.time - a.time);
  if (track.interpolation.kind == Interpolation::Kind::Eased)
    f = Evaluate(track.interpolation.ease, f);
  TrackValue out{};
  // With keys 0 at 0 s and -90 at 0.5 s, a linear track at 0.125 s has f = 0.25 and gives -22.5.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
  return out;
}

float ClipTimeAt(const AnimationClip& clip, double elapsed) {
  if (clip.length <= 0) return 0;
  if (!clip.loop) return std::min(static_cast<float>(elapsed), clip.length);
  return static_cast<float>(std::fmod(elapsed, static_cast<double>(clip.length)));
}

namespace {
// A frame far longer than a short looping clip would otherwise call its events
// thousands of times; only the latest loops' events fire.
constexpr double kMaxLoopsPerCall = 8;
}  // namespace

void ForEachEventPassed(const AnimationClip& clip, double from, double to,
                        const std::function<bool(const ClipEvent&)>& fn) {
  if (clip.events.empty() || to <= from) return;
  const double length = clip.length;
  if (!clip.loop || length <= 0) {
    for (const ClipEvent& e : clip.events)
      if (e.time > from && e.time <= to && !fn(e)) return;
    return;
  }
  const double last = std::floor(to / length);
  // For a 0.5 s clip going from 0 to 10 s, last is 20 and the walk starts at loop 13, which makes
  // eight loops. The 0.0 covers a negative `from`, which would otherwise start at loop -1.
  double loop = std::max({0.0, std::floor(from / length), last - kMaxLoopsPerCall + 1});
  for (; loop <= last; ++loop)
    for (const ClipEvent& e : clip.events) {
      const double at = loop * length + e.time;
      if (at > from && at <= to && !fn(e)) return;
    }
}

}  // namespace zv
