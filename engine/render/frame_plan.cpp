#include "engine/render/frame_plan.hpp"

#include <algorithm>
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

// Quads smaller than this are not worth cutting or cutting with.
constexpr float kMinCutArea = 128.0f * 128.0f;
// A quad cut into more pieces than this is drawn whole instead.
constexpr std::size_t kMaxPieces = 16;

struct Box {
  float x0, y0, x1, y1;
  float Area() const { return (x1 - x0) * (y1 - y0); }
};

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Corners top left, top right, bottom right, bottom left of an upright
// rectangle in one colour whose texture coordinates follow x and y apart.
bool Upright(const SDL_Vertex* q, Box& box) {
  const bool square = q[0].position.y == q[1].position.y && q[1].position.x == q[2].position.x &&
                      q[2].position.y == q[3].position.y && q[3].position.x == q[0].position.x &&
                      q[0].position.x < q[1].position.x && q[0].position.y < q[3].position.y;
  const bool mapped = q[0].tex_coord.y == q[1].tex_coord.y &&
                      q[2].tex_coord.y == q[3].tex_coord.y &&
                      q[0].tex_coord.x == q[3].tex_coord.x && q[1].tex_coord.x == q[2].tex_coord.x;
  const bool flat = SameColour(q[0].color, q[1].color) && SameColour(q[0].color, q[2].color) &&
                    SameColour(q[0].color, q[3].color);
  if (!square || !mapped || !flat) return false;
  box = {q[0].position.x, q[0].position.y, q[2].position.x, q[2].position.y};
  return true;
}

// The parts of `piece` outside `hole`: up to four bands around it.
void Subtract(const Box& piece, const Box& hole, std::vector<Box>& out) {
  if (hole.x0 >= piece.x1 || hole.x1 <= piece.x0 || hole.y0 >= piece.y1 || hole.y1 <= piece.y0) {
    out.push_back(piece);
    return;
  }
  const float y0 = std::max(piece.y0, hole.y0), y1 = std::min(piece.y1, hole.y1);
  if (hole.y0 > piece.y0) out.push_back({piece.x0, piece.y0, piece.x1, hole.y0});
  if (hole.y1 < piece.y1) out.push_back({piece.x0, hole.y1, piece.x1, piece.y1});
  if (hole.x0 > piece.x0) out.push_back({piece.x0, y0, hole.x0, y1});
  if (hole.x1 < piece.x1) out.push_back({hole.x1, y0, piece.x1, y1});
}

// The corners of `piece`, cut out of the quad `q` spanning `whole`, with the
// texture coordinates the quad has at those places.
void Corners(const SDL_Vertex* q, const Box& whole, const Box& piece, SDL_Vertex* out) {
  const auto u = [&](float x) {
    return q[0].tex_coord.x +
           (x - whole.x0) / (whole.x1 - whole.x0) * (q[1].tex_coord.x - q[0].tex_coord.x);
  };
  const auto v = [&](float y) {
    return q[0].tex_coord.y +
           (y - whole.y0) / (whole.y1 - whole.y0) * (q[3].tex_coord.y - q[0].tex_coord.y);
  };
  const float xs[4] = {piece.x0, piece.x1, piece.x1, piece.x0};
  const float ys[4] = {piece.y0, piece.y0, piece.y1, piece.y1};
  for (int i = 0; i < 4; ++i) {
    out[i] = q[0];
    out[i].position = {xs[i], ys[i]};
    // The quad's own corners keep their exact coordinates.
    out[i].tex_coord = {xs[i] == whole.x0   ? q[0].tex_coord.x
                        : xs[i] == whole.x1 ? q[1].tex_coord.x
                                            : u(xs[i]),
                        ys[i] == whole.y0   ? q[0].tex_coord.y
                        : ys[i] == whole.y1 ? q[3].tex_coord.y
                                            : v(ys[i])};
  }
}

}  // namespace

void FramePlan::CutHidden() {
  // The covers: opaque, unclipped, untextured upright rectangles, by the
  // index of their first corner.
  std::vector<std::pair<std::size_t, Box>> covers;
  for (const Batch& b : batches_) {
    if (b.texture || b.clipped) continue;
    for (int i = 0; i < b.vertexCount; i += 4) {
      const SDL_Vertex* q = &vertices_[static_cast<std::size_t>(b.firstVertex + i)];
      Box box{};
      if (Upright(q, box) && q[0].color.a == 255 && box.Area() >= kMinCutArea)
        covers.emplace_back(static_cast<std::size_t>(b.firstVertex + i), box);
    }
  }
  if (covers.empty()) return;

  // Written into the plan's spare buffers, then swapped in: after the first
  // frames no frame allocates here.
  std::vector<SDL_Vertex>& vertices = spareVertices_;
  std::vector<Batch>& batches = spareBatches_;
  vertices.clear();
  batches.clear();
  std::vector<Box> pieces, next;
  pieces.reserve(kMaxPieces + 4);
  next.reserve(kMaxPieces + 4);
  for (const Batch& b : batches_) {
    Batch cut = b;
    cut.firstVertex = static_cast<int>(vertices.size());
    // Only where moving a corner cannot change a pixel's colour: one colour,
    // or each texel on exactly one pixel.
    const bool cuttable = !b.clipped && (b.texture == nullptr || b.nearest);
    for (int i = 0; i < b.vertexCount; i += 4) {
      const std::size_t at = static_cast<std::size_t>(b.firstVertex + i);
      const SDL_Vertex* q = &vertices_[at];
      Box whole{};
      const bool candidate = cuttable && Upright(q, whole) && whole.Area() >= kMinCutArea;
      pieces.assign(1, whole);
      for (std::size_t c = 0; candidate && c < covers.size() && pieces.size() <= kMaxPieces; ++c) {
        if (covers[c].first <= at) continue;
        next.clear();
        for (const Box& piece : pieces) Subtract(piece, covers[c].second, next);
        pieces.swap(next);
      }
      if (!candidate || pieces.size() > kMaxPieces) {
        vertices.insert(vertices.end(), q, q + 4);
        continue;
      }
      for (const Box& piece : pieces) {
        SDL_Vertex corners[4];
        Corners(q, whole, piece, corners);
        vertices.insert(vertices.end(), corners, corners + 4);
      }
    }
    cut.vertexCount = static_cast<int>(vertices.size()) - cut.firstVertex;
    if (cut.vertexCount > 0) batches.push_back(cut);
  }
  vertices_.swap(vertices);
  batches_.swap(batches);
  // A copied plan (the one on screen) need not carry the old corners along.
  spareVertices_.clear();
  spareBatches_.clear();
}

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
