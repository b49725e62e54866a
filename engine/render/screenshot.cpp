/*
 * Hands a frame drawn by the offscreen renderer to the PNG writer; without a frame, the file is
 * never touched.
 */
#include "engine/render/screenshot.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/render/offscreen_renderer.hpp"
#include "engine/render/png_file.hpp"

namespace zv {

bool RenderToPng(Engine& engine, const std::filesystem::path& file) {
  const auto frame = engine.services().offscreen().Render(engine);
  return frame && WritePng(*frame, file);
}

}  // namespace zv
