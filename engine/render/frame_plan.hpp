#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace zv {

// Everything a frame puts on the output, worked out before any of it is drawn:
// the triangles by texture and clip in drawing order, and the output they were
// placed for. Two equal plans draw the same pixels, which is what lets a still
// screen go undrawn.
class FramePlan {
 public:
  struct Batch {
    SDL_Texture* texture = nullptr;
    bool blend = true;
    // Sampled nearest: only where every texel lands on exactly one output
    // pixel, which then gets the same colour as filtered, for less work.
    bool nearest = false;
    bool clipped = false;
    SDL_Rect clip{};
    int firstVertex = 0;
    int vertexCount = 0;
  };

  // Starts an empty plan for an output of this viewport and scale; `uploads`
  // counts the textures made so far.
  void Begin(const SDL_Rect& viewport, float scaleX, float scaleY, std::size_t uploads);
  // Ends it with the count of textures made by then.
  void Finish(std::size_t uploads) { uploadsAfter_ = uploads; }
  // Adds quads (four corners each, in the order top left, top right, bottom
  // right, bottom left) drawn as `state` says (its vertex range is ignored);
  // quads drawn as the last ones are join them.
  void Add(const Batch& state, const SDL_Vertex* corners, int quads);

  // Leaves out what later opaque one-colour rectangles cover: a large earlier
  // quad that is upright and either one colour or sampled texel for pixel is
  // cut to the parts of it that still show. The pixels stay the same; the
  // screen's background is not filled again under a panel's flat middle.
  void CutHidden();

  const std::vector<Batch>& batches() const { return batches_; }
  const SDL_Vertex* vertices(const Batch& b) const { return vertices_.data() + b.firstVertex; }
  const SDL_Rect& viewport() const { return viewport_; }

  // True when this plan, made after `earlier`, draws the same pixels. A texture
  // is only known by its handle, and a freed texture's handle may come back for
  // another; none is made without an upload, so a texture made since `earlier`
  // was planned counts as a difference.
  bool SameAs(const FramePlan& earlier) const;

 private:
  std::vector<SDL_Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<SDL_Vertex> spareVertices_;
  std::vector<Batch> spareBatches_;
  SDL_Rect viewport_{};
  float scaleX_ = 1, scaleY_ = 1;
  std::size_t uploadsBefore_ = 0;
  std::size_t uploadsAfter_ = 0;
};

}  // namespace zv
