#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/pixels.hpp"
#include "engine/render/svg_raster.hpp"

namespace zv {

// A picture rasterised ahead of time, for platforms without an SVG renderer
// (the browser build): its SVG's intrinsic size and its pixels at one size,
// zlib-compressed. The file is "ZVPX", a version, the intrinsic width and
// height as 32-bit floats, the pixel width and height, then the deflated
// 0xAARRGGBB words, every number little-endian.
struct PictureRaster {
  PictureSize intrinsic;
  Pixels pixels;
};

std::optional<std::vector<std::uint8_t>> EncodePictureRaster(const PictureRaster& raster);

// Nullopt (logged, naming `label`) for anything that is not a whole, sane raster file.
std::optional<PictureRaster> DecodePictureRaster(const std::vector<std::uint8_t>& bytes,
                                                 const std::string& label);

// The file beside an SVG that holds its raster: "door.svg" -> "door.svg.zvpx".
std::filesystem::path RasterFileOf(const std::filesystem::path& svg);

}  // namespace zv
