#include <emscripten.h>
#include <spdlog/spdlog.h>

#include <utility>

#include "engine/render/svg_raster.hpp"
#include "engine/render/web/browser_pictures.hpp"

namespace zv {
namespace {

// Beyond this a request is a bug or a hostile size, not a UI image.
constexpr int kMaxSide = 8192;

// The page's picture store (web/pre.js) keeps the decoded images by path.
EM_JS(void, zv_pictures_begin, (const char* root), {
  Module.zvPictures.begin(UTF8ToString(root));
});
EM_JS(int, zv_pictures_pending, (), { return Module.zvPictures.pending(); });
EM_JS(int, zv_picture_width, (const char* path), {
  return Module.zvPictures.width(UTF8ToString(path));
});
EM_JS(int, zv_picture_height, (const char* path), {
  return Module.zvPictures.height(UTF8ToString(path));
});
EM_JS(int, zv_picture_draw, (const char* path, int width, int height, void* rgba), {
  return Module.zvPictures.draw(UTF8ToString(path), width, height, rgba);
});

std::string Key(const std::filesystem::path& file) { return file.lexically_normal().string(); }

// The browser hands back RGBA bytes; our pixels are 0xAARRGGBB words, which on
// this little-endian machine are the bytes B, G, R, A.
void SwapRedAndBlue(Pixels& pixels) {
  for (auto& p : pixels.rgba)
    p = (p & 0xff00ff00u) | ((p & 0x000000ffu) << 16) | ((p & 0x00ff0000u) >> 16);
}

}  // namespace

void StartDecodingPictures(const std::filesystem::path& root) {
  zv_pictures_begin(Key(root).c_str());
}

bool PicturesDecoded() { return zv_pictures_pending() == 0; }

std::optional<Pixels> RasteriseSvg(const std::filesystem::path& file, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    spdlog::warn("picture {}: refusing to rasterise at {}x{}", file.string(), width, height);
    return std::nullopt;
  }
  Pixels out{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  if (!zv_picture_draw(Key(file).c_str(), width, height, out.rgba.data())) {
    spdlog::warn("picture {}: the browser could not decode it", file.string());
    return std::nullopt;
  }
  SwapRedAndBlue(out);
  return out;
}

// Only pictures decoded from files can be drawn at once; no game picture is
// made in memory.
std::optional<Pixels> RasteriseSvgData(std::string_view, int, int, std::string_view label) {
  spdlog::warn("picture {}: the browser draws only decoded picture files", label);
  return std::nullopt;
}

std::optional<PictureSize> IntrinsicSize(const std::filesystem::path& file) {
  const std::string key = Key(file);
  const int width = zv_picture_width(key.c_str());
  const int height = zv_picture_height(key.c_str());
  if (width <= 0 || height <= 0) {
    spdlog::warn("picture {}: no usable width and height", file.string());
    return std::nullopt;
  }
  return PictureSize{static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace zv
