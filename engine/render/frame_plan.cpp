#include "engine/render/frame_plan.hpp"

#include <cstring>

namespace zv {
namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameState(const FramePlan::Batch& a, const FramePlan::Batch& b) {
  return a.texture == b.texture && a.blend == b.blend && a.nearest == b.nearest &&
         a.clipped == b.clipped && (!a.clipped || SameRect(a.clip, b.clip));
}

bool SameBatch(const FramePlan::Batch& a, const FramePlan::Batch& b) {
  return SameState(a, b) && a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount;
}

}  // namespace

void FramePlan::Begin(const SDL_Rect& viewport, float scaleX, float scaleY, std::size_t uploads) {
  vertices_.clear();
  batches_.clear();
  viewport_ = viewport;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  uploadsBefore_ = uploadsAfter_ = uploads;
}

void FramePlan::Add(const Batch& state, const SDL_Vertex* corners, int quads) {
  if (quads <= 0) return;
  Batch next = state;
  if (!next.clipped) next.clip = {};
  next.firstVertex = static_cast<int>(vertices_.size());
  next.vertexCount = quads * 4;
  vertices_.insert(vertices_.end(), corners, corners + next.vertexCount);
  if (!batches_.empty() && SameState(batches_.back(), next)) {
    batches_.back().vertexCount += next.vertexCount;
    return;
  }
  batches_.push_back(next);
}

bool FramePlan::SameAs(const FramePlan& other) const {
  if (uploadsBefore_ != other.uploadsAfter_ || uploadsAfter_ != uploadsBefore_ ||
      !SameRect(viewport_, other.viewport_) || scaleX_ != other.scaleX_ ||
      scaleY_ != other.scaleY_ || batches_.size() != other.batches_.size() ||
      vertices_.size() != other.vertices_.size())
    return false;
  for (std::size_t i = 0; i < batches_.size(); ++i)
    if (!SameBatch(batches_[i], other.batches_[i])) return false;
  // Bit for bit: equal bits are surely the same corners, colours and places.
  return vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                          vertices_.size() * sizeof(SDL_Vertex)) == 0;
}

}  // namespace zv
