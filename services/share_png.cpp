/*
 * Copies a frame into a cairo image surface and has cairo encode it as PNG into a byte vector.
 */
#include "services/share_png.hpp"

#include <cairo.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace zv {
namespace {

struct SurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

// Cairo hands over the PNG in pieces, so each call adds to the end of the vector passed as
// `closure`.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeOpaquePng(const Pixels& frame) {
  // cairo writes an RGB24 surface as a PNG without an alpha channel; it reads
  // the same 0x??RRGGBB words our pixels are, ignoring the top byte.
  std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, frame.width, frame.height));
  // On failure cairo returns a surface in an error state rather than null, so the status has to be
  // tested, before the pixel data is touched.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    spdlog::warn("share: cannot make a {}x{} picture", frame.width, frame.height);
    return std::nullopt;
  }
  auto* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < frame.height; ++y) {
    // The stride is in bytes and may be larger than width * 4, so the row is found by byte offset
    // before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < frame.width; ++x) row[x] = frame.At(x, y);
  }
  // The pixels were written behind cairo's back, and this tells it that the contents changed.
  cairo_surface_mark_dirty(surface.get());
  std::vector<std::uint8_t> bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), Append, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) {
    spdlog::warn("share: cannot encode the picture: {}", cairo_status_to_string(status));
    return std::nullopt;
  }
  return bytes;
}

}  // namespace zv
