#include "engine/render/offscreen_renderer.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstdint>

#include "engine/render/frame_renderer.hpp"

namespace zv {

OffscreenRenderer::OffscreenRenderer(std::filesystem::path assetsDir)
    : assetsDir_(std::move(assetsDir)) {}

OffscreenRenderer::~OffscreenRenderer() {
  // Textures belong to the renderer and go before it.
  frame_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::Ready() {
  if (frame_) return true;
  if (failed_) return false;
  surface_ = SDL_CreateRGBSurfaceWithFormat(
      0, FrameRenderer::kLogicalWidth, FrameRenderer::kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    spdlog::warn("render: no software renderer for off-screen frames: {}", SDL_GetError());
    failed_ = true;
    return false;
  }
  SDL_RenderSetLogicalSize(renderer_, FrameRenderer::kLogicalWidth, FrameRenderer::kLogicalHeight);
  frame_ = std::make_unique<FrameRenderer>(renderer_, assetsDir_);
  return true;
}

std::optional<Pixels> OffscreenRenderer::Render(Engine& engine) {
  if (!Ready()) return std::nullopt;
  frame_->Draw(engine);
  SDL_RenderFlush(renderer_);
  Pixels out;
  out.width = surface_->w;
  out.height = surface_->h;
  // Appended row by row rather than zeroed first and copied over: the frame
  // is large enough for the zeroing to cost as much as the copy.
  out.rgba.reserve(static_cast<std::size_t>(out.width) * out.height);
  const auto* bytes = static_cast<const unsigned char*>(surface_->pixels);
  for (int y = 0; y < out.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        bytes + static_cast<std::ptrdiff_t>(y) * surface_->pitch);
    out.rgba.insert(out.rgba.end(), row, row + out.width);
  }
  return out;
}

}  // namespace zv
