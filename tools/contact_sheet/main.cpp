// Draws every picture under the folders onto one PNG, each fitted into a cell
// on a checkerboard (so white and translucent parts show) and labelled with its
// name and intrinsic size: the quickest way to review the art as a set.
//
//   contact_sheet PICTURES_DIR [MORE_DIRS...] OUT.png [CELL_SIZE]
//
// The whole game's art is `contact_sheet assets/pictures assets/doors sheet.png`.

#include <cairo.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/picture_cache.hpp"

namespace {

constexpr int kColumns = 6;
constexpr int kLabelHeight = 34;
constexpr int kPad = 12;

void Checkerboard(cairo_t* cr, int x, int y, int size) {
  constexpr int kSquare = 16;
  for (int j = 0; j < size; j += kSquare) {
    for (int i = 0; i < size; i += kSquare) {
      const bool dark = ((i + j) / kSquare) % 2 == 1;
      cairo_set_source_rgb(cr, dark ? 0.80 : 0.90, dark ? 0.80 : 0.90, dark ? 0.82 : 0.92);
      cairo_rectangle(cr, x + i, y + j, std::min(kSquare, size - i), std::min(kSquare, size - j));
      cairo_fill(cr);
    }
  }
}

// Back to cairo's premultiplied ARGB32 so it can be painted.
cairo_surface_t* ToSurface(const zv::Pixels& pixels) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height);
  auto* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < pixels.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint32_t p = pixels.At(x, y), a = p >> 24;
      auto pre = [&](int shift) { return (((p >> shift) & 0xff) * a / 255) << shift; };
      row[x] = (a << 24) | pre(16) | pre(8) | pre(0);
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

bool DrawCell(cairo_t* cr, zv::PictureCache& pictures, const std::string& name, int x, int y,
              int cell) {
  Checkerboard(cr, x, y, cell);
  const auto size = pictures.IntrinsicSize(name);
  if (!size) return false;
  const double scale =
      std::min(1.0, std::min((cell - 2 * kPad) / size->width, (cell - 2 * kPad) / size->height));
  const int w = std::max(1, static_cast<int>(std::lround(size->width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(size->height * scale)));
  const auto pixels = pictures.Get(name, w, h);
  if (!pixels) return false;
  cairo_surface_t* picture = ToSurface(*pixels);
  cairo_set_source_surface(cr, picture, x + (cell - w) / 2, y + (cell - h) / 2);
  cairo_paint(cr);
  cairo_surface_destroy(picture);

  cairo_set_source_rgb(cr, 0.24, 0.16, 0.12);
  cairo_move_to(cr, x + 4, y + cell + 15);
  cairo_show_text(cr, name.c_str());
  const std::string dims = std::to_string(static_cast<int>(size->width)) + " x " +
                           std::to_string(static_cast<int>(size->height));
  cairo_move_to(cr, x + 4, y + cell + 30);
  cairo_show_text(cr, dims.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The folders run up to the first .png argument, which is where the sheet goes.
  std::vector<std::filesystem::path> folders;
  int out = 1;
  while (out < argc && std::filesystem::path(argv[out]).extension() != ".png")
    folders.emplace_back(argv[out++]);
  if (folders.empty() || out >= argc || argc > out + 2) {
    spdlog::error("usage: contact_sheet PICTURES_DIR [MORE_DIRS...] OUT.png [CELL_SIZE]");
    return 2;
  }
  const char* sheetFile = argv[out];
  const int cell = argc > out + 1 ? std::clamp(std::atoi(argv[out + 1]), 64, 1024) : 240;
  const auto names = zv::ListPictureNames(folders);
  if (names.empty()) {
    spdlog::error("no pictures under {}", folders.front().string());
    return 1;
  }
  const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  const int width = kColumns * (cell + kPad) + kPad;
  const int height = rows * (cell + kLabelHeight + kPad) + kPad;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 13);

  // Each picture is drawn once, so the cache needs no room to keep anything.
  zv::PictureCache pictures(folders, 0);
  int failures = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int x = kPad + static_cast<int>(i % kColumns) * (cell + kPad);
    const int y = kPad + static_cast<int>(i / kColumns) * (cell + kLabelHeight + kPad);
    if (!DrawCell(cr, pictures, names[i], x, y, cell)) ++failures;
  }
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(sheet, sheetFile) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!written) spdlog::error("cannot write {}", sheetFile);
  spdlog::info("{} pictures, {} failed", names.size(), failures);
  return written && failures == 0 ? 0 : 1;
}
