#include <spdlog/spdlog.h>

#include <fstream>
#include <iterator>
#include <utility>

#include "engine/render/picture_raster.hpp"
#include "engine/render/resample.hpp"
#include "engine/render/svg_raster.hpp"

namespace zv {
namespace {

// Beyond this a request is a bug or a hostile size, not a UI image.
constexpr int kMaxSide = 8192;
// Our rasters are a few hundred kilobytes; anything far larger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 32u << 20;

// The browser has no SVG renderer the game can call and wait for, so each
// picture was rasterised at build time (tools/web_pictures) into a file beside
// its SVG; here it is read and stretched to the size asked for.
std::optional<PictureRaster> ReadRaster(const std::filesystem::path& svg) {
  const auto file = RasterFileOf(svg);
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (ec || bytes > kMaxFileBytes) {
    spdlog::warn("picture {}: no raster of it in the page's data", svg.string());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    spdlog::warn("picture {}: cannot read its raster", svg.string());
    return std::nullopt;
  }
  return DecodePictureRaster(data, file.string());
}

}  // namespace

std::optional<Pixels> RasteriseSvg(const std::filesystem::path& file, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    spdlog::warn("picture {}: refusing to rasterise at {}x{}", file.string(), width, height);
    return std::nullopt;
  }
  auto raster = ReadRaster(file);
  if (!raster) return std::nullopt;
  return Resample(raster->pixels, width, height);
}

// Only pictures rasterised ahead of time can be drawn; no game picture is made
// in memory.
std::optional<Pixels> RasteriseSvgData(std::string_view, int, int, std::string_view label) {
  spdlog::warn("picture {}: the web build draws only pictures rasterised ahead of time", label);
  return std::nullopt;
}

std::optional<PictureSize> IntrinsicSize(const std::filesystem::path& file) {
  const auto raster = ReadRaster(file);
  if (!raster) return std::nullopt;
  return raster->intrinsic;
}

}  // namespace zv
