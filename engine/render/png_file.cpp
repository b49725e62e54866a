/*
 * Writes pixels to PNG files and reads them back through cairo image surfaces. Both ways copy row
 * by row, converting each pixel between straight and premultiplied alpha. Colour under zero alpha
 * is lost on writing, and faint pixels may come back slightly changed, since premultiplying rounds
 * to whole steps of 255.
 */
#include "engine/render/png_file.hpp"

#include <cairo.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace zv {
namespace {

// Lets unique_ptr release the surface on each return path, including those where cairo handed back
// a surface in an error state.
struct SurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

// cairo keeps colour premultiplied by alpha; our pixels keep it straight.
std::uint32_t Premultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 255) return p;
  // Adding 127 rounds to nearest: red 255 at alpha 128 gives 32767 / 255 = 128, so 0x80ff0000
  // becomes 0x80800000.
  const auto ch = [&](int shift) { return ((((p >> shift) & 0xff) * a + 127) / 255) << shift; };
  return (a << 24) | ch(16) | ch(8) | ch(0);
}

std::uint32_t Unpremultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 255) return p;
  // Returning here also keeps the division below from dividing by zero.
  if (a == 0) return 0;
  const auto ch = [&](int shift) {
    const std::uint32_t c = ((p >> shift) & 0xff) * 255 + a / 2;
    // A channel larger than its alpha is not valid premultiplied colour, but 200 at alpha 100
    // would give 510 and spill into the next channel without the cap.
    return std::min<std::uint32_t>(255, c / a) << shift;
  };
  return (a << 24) | ch(16) | ch(8) | ch(0);
}

}  // namespace

bool WritePng(const Pixels& pixels, const std::filesystem::path& file) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    spdlog::warn("png: cannot make a {}x{} image for {}", pixels.width, pixels.height,
                 file.string());
    return false;
  }
  auto* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < pixels.height; ++y) {
    // The stride counts bytes and may exceed width * 4, so the row is found in bytes before the
    // cast.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < pixels.width; ++x) row[x] = Premultiply(pixels.At(x, y));
  }
  // cairo has to be told that the memory was changed behind its back before it uses the surface
  // again.
  cairo_surface_mark_dirty(surface.get());
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    spdlog::warn("png: cannot write {}: {}", file.string(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

std::optional<Pixels> ReadPng(const std::filesystem::path& file) {
  Surface surface(cairo_image_surface_create_from_png(file.c_str()));
  // cairo reports a failed load through the status of the surface it returns, not through a null
  // pointer.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    spdlog::warn("png: cannot read {}: {}", file.string(),
                 cairo_status_to_string(cairo_surface_status(surface.get())));
    return std::nullopt;
  }
  const cairo_format_t format = cairo_image_surface_get_format(surface.get());
  // The loop below reads 32-bit words with eight bits a channel, which holds for these two formats
  // only.
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
    spdlog::warn("png: {} has an unexpected pixel format", file.string());
    return std::nullopt;
  }
  cairo_surface_flush(surface.get());
  Pixels out;
  out.width = cairo_image_surface_get_width(surface.get());
  out.height = cairo_image_surface_get_height(surface.get());
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height);
  const auto* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < out.height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    // RGB24 leaves the top byte unused, so it is set to opaque here instead of being read as
    // alpha.
    for (int x = 0; x < out.width; ++x)
      out.rgba[static_cast<std::size_t>(y) * out.width + x] =
          format == CAIRO_FORMAT_RGB24 ? (row[x] | 0xff000000u) : Unpremultiply(row[x]);
  }
  return out;
}

}  // namespace zv
