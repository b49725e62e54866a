#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/pixels.hpp"

namespace zv {

// The size a picture declares for itself (its width and height, or its viewBox),
// in canvas units.
struct PictureSize {
  double width = 0;
  double height = 0;
};

// Rasterises an SVG file into exactly width x height pixels. The picture is
// stretched to fill the box when the aspects differ, as UI images are.
// A missing, unreadable or broken file, or an unreasonable size, logs a warning
// and gives nullopt.
std::optional<Pixels> RasteriseSvg(const std::filesystem::path& file, int width, int height);

// The same from SVG text held in memory; `label` names it in warnings. The text
// cannot reach other files: without a base location, librsvg refuses references.
std::optional<Pixels> RasteriseSvgData(std::string_view svg, int width, int height,
                                       std::string_view label);

std::optional<PictureSize> IntrinsicSize(const std::filesystem::path& file);

}  // namespace zv
