#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/pixels.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace zv {

class Engine;
class FrameRenderer;

// Frames drawn with no display: a software renderer on a 1080 × 1920 surface.
// It is made on first use and kept, so that later frames reuse its textures.
class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(std::filesystem::path assetsDir);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // The engine's frame as it stands; nullopt (logged) when SDL cannot make the surface.
  std::optional<Pixels> Render(Engine& engine);
  // Null until the first Render.
  const FrameRenderer* frameRenderer() const { return frame_.get(); }

 private:
  bool Ready();

  std::filesystem::path assetsDir_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
  bool failed_ = false;
};

}  // namespace zv
