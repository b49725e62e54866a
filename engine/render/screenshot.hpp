#pragma once

#include <filesystem>

namespace zv {

class Engine;

// Draws the engine's current frame with no display and writes it as a
// 1080 × 1920 PNG. The renderer behind it lives with the engine's services, so
// repeated screenshots reuse what earlier ones rasterised. False (logged) on failure.
bool RenderToPng(Engine& engine, const std::filesystem::path& file);

}  // namespace zv
