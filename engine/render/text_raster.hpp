#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/pixels.hpp"

namespace zv {

inline constexpr std::string_view kDefaultFontDir = "/usr/share/fonts/truetype/dejavu";

enum class HAlign { kLeft, kCentre, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

struct TextStyle {
  int size = 52;  // font size in pixels (the em), used when best_fit is off
  Color color = Color::Black();
  bool bold = false;
  HAlign align = HAlign::kLeft;
  VAlign valign = VAlign::kTop;
  float line_spacing = 1.0f;  // a multiple of the font's own line distance
  // Off: lines break only at "\n", so best fit shrinks a line until it is as
  // narrow as the box instead of letting it wrap.
  bool wrap = true;
  // Best fit picks the largest size in [min_size, max_size] whose wrapped text fits
  // the box; when even min_size does not fit, min_size is used and the text clipped.
  bool best_fit = false;
  int min_size = 10;
  int max_size = 52;
};

// How text lays out in a box, without drawing it.
struct TextFit {
  int font_size = 0;  // the size used, which best fit may have lowered
  int line_count = 0;
  bool fits = false;  // every line within the box's width and the block within its height
};

struct TextImage {
  Pixels pixels;      // the whole box; transparent where there is no ink
  int font_size = 0;  // the size used, which best fit may have lowered
  int line_count = 0;
};

// Lays out and draws UTF-8 text inside a box with SDL_ttf: wraps at word
// boundaries (and inside a word too long for a line) unless told not to, honours "\n", aligns
// each line, and clips whatever falls outside the box. Fonts (DejaVu Sans and
// DejaVu Sans Bold) are opened from `font_dir` on first use and kept.
class TextRaster {
 public:
  explicit TextRaster(std::filesystem::path font_dir = std::filesystem::path(kDefaultFontDir));
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  // Nullopt (with a warning) when the font cannot be opened or the box is empty
  // or absurdly large.
  std::optional<TextImage> Render(std::string_view utf8, const TextStyle& style, int box_width,
                                  int box_height);
  // Nullopt when the font cannot be opened.
  std::optional<TextFit> Measure(std::string_view utf8, const TextStyle& style, int box_width,
                                 int box_height);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zv
