#include "engine/render/svg_raster.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace zv {
namespace {

// Our pictures are a few kilobytes; anything far larger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
// Beyond this a request is a bug or a hostile size, not a UI image.
constexpr int kMaxSide = 8192;

struct HandleUnref {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleUnref>;

struct SurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

void WarnAndFree(std::string_view label, std::string_view what, GError* error) {
  spdlog::warn("picture {}: {}: {}", label, what, error ? error->message : "unknown error");
  if (error) g_error_free(error);
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (ec) {
    spdlog::warn("picture {}: cannot read: {}", file.string(), ec.message());
    return std::nullopt;
  }
  if (bytes > kMaxFileBytes) {
    spdlog::warn("picture {}: {} bytes is too large for a picture", file.string(), bytes);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    spdlog::warn("picture {}: cannot read", file.string());
    return std::nullopt;
  }
  return std::move(text).str();
}

Handle Parse(std::string_view svg, std::string_view label) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (handle == nullptr) {
    WarnAndFree(label, "cannot parse", error);
    return nullptr;
  }
  return Handle(handle);
}

std::optional<PictureSize> SizeOf(RsvgHandle* handle, std::string_view label) {
  double width = 0, height = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 &&
      height > 0) {
    return PictureSize{width, height};
  }
  // Percentages or a missing width and height leave only the viewBox to go by.
  gboolean has_viewbox = FALSE;
  RsvgRectangle viewbox{};
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &has_viewbox,
                                       &viewbox);
  if (has_viewbox && viewbox.width > 0 && viewbox.height > 0) {
    return PictureSize{viewbox.width, viewbox.height};
  }
  spdlog::warn("picture {}: no usable width, height or viewBox", label);
  return std::nullopt;
}

std::uint32_t Unpremultiply(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 0) return 0;
  if (a == 255) return argb;
  auto channel = [a](std::uint32_t c) {
    return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
  };
  const std::uint32_t r = channel((argb >> 16) & 0xff);
  const std::uint32_t g = channel((argb >> 8) & 0xff);
  const std::uint32_t b = channel(argb & 0xff);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// Cairo's ARGB32 is the same native-endian 0xAARRGGBB layout as ours, but
// premultiplied: drawn straight into our pixels, they are made straight in place.
void Unpremultiply(Pixels& pixels) {
  for (std::uint32_t& argb : pixels.rgba) argb = Unpremultiply(argb);
}

std::optional<Pixels> Render(RsvgHandle* handle, int width, int height, std::string_view label) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    spdlog::warn("picture {}: refusing to rasterise at {}x{}", label, width, height);
    return std::nullopt;
  }
  const auto size = SizeOf(handle, label);
  if (!size) return std::nullopt;

  // Cairo draws into the pixels handed back, unpadded as ours are, so that a
  // large picture is never held twice while it is made.
  if (cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) != width * 4) {
    spdlog::warn("picture {}: no unpadded rows at {}x{}", label, width, height);
    return std::nullopt;
  }
  Pixels out{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  Surface surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out.rgba.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    spdlog::warn("picture {}: no memory for {}x{}", label, width, height);
    return std::nullopt;
  }
  cairo_t* cr = cairo_create(surface.get());
  // Scaling the context rather than the viewport is what lets the aspect stretch:
  // the document itself always fills its own intrinsic box.
  cairo_scale(cr, width / size->width, height / size->height);
  const RsvgRectangle viewport{0, 0, size->width, size->height};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  if (!drawn) {
    WarnAndFree(label, "cannot render", error);
    return std::nullopt;
  }
  cairo_surface_flush(surface.get());
  surface.reset();
  Unpremultiply(out);
  return out;
}

}  // namespace

std::optional<Pixels> RasteriseSvgData(std::string_view svg, int width, int height,
                                       std::string_view label) {
  const Handle handle = Parse(svg, label);
  if (!handle) return std::nullopt;
  return Render(handle.get(), width, height, label);
}

std::optional<Pixels> RasteriseSvg(const std::filesystem::path& file, int width, int height) {
  const auto text = ReadSmallFile(file);
  if (!text) return std::nullopt;
  return RasteriseSvgData(*text, width, height, file.string());
}

std::optional<PictureSize> IntrinsicSize(const std::filesystem::path& file) {
  const auto text = ReadSmallFile(file);
  if (!text) return std::nullopt;
  const std::string label = file.string();
  const Handle handle = Parse(*text, label);
  if (!handle) return std::nullopt;
  return SizeOf(handle.get(), label);
}

}  // namespace zv
