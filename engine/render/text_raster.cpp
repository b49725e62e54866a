/*
 * Lays text out in a pixel box and draws it with SDL_ttf into straight-alpha pixels. Measure and
 * Render both choose a size, fetch a font from the cache in Impl and build a Layout from the lines
 * WrapText returns. Render then draws each line on a surface of its own and blends it into the box
 * at its aligned place. Lookups from either method can reorder the cached fonts or close the
 * oldest.
 */
#include "engine/render/text_raster.hpp"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/text_layout.hpp"

namespace zv {
namespace {

// At four bytes a pixel, the largest box allowed takes 256 MiB.
constexpr int kMaxBoxSide = 8192;
constexpr int kMaxFontSize = 1024;
// Best fit tries a handful of sizes per label; keeping every size ever tried
// would hold a glyph cache for each, so only the most recent fonts stay open.
constexpr std::size_t kMaxOpenFonts = 24;

struct FontClose {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontClose>;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// widths[i] belongs to lines[i]; Render relies on that pairing to align each line without
// measuring it again.
struct Layout {
  std::vector<std::string> lines;
  std::vector<int> widths;
  int line_skip = 0;
  int height = 0;
  bool fits = false;
};

int TextWidth(TTF_Font* font, std::string_view text) {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  // SDL_ttf wants a terminated string, which a view into a longer text is not, hence the copy. A
  // failed measurement counts as width 0.
  if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
  return w;
}

Layout LayOut(TTF_Font* font, std::string_view text, const TextStyle& style, int box_w, int box_h) {
  Layout out;
  // Without wrapping no width can exceed the limit, so only newlines break lines.
  const int wrap_width = style.wrap ? box_w : std::numeric_limits<int>::max();
  out.lines = WrapText(text, wrap_width, [font](std::string_view s) { return TextWidth(font, s); });
  // The floor of 1 keeps each line below the one before it, even when the spacing is zero or
  // negative.
  out.line_skip =
      std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.line_spacing)));
  const int n = static_cast<int>(out.lines.size());
  // The last line takes its full font height and the others one skip each: three lines of height
  // 22 and skip 25 give 22 + 50 = 72.
  out.height = n == 0 ? 0 : TTF_FontHeight(font) + (n - 1) * out.line_skip;
  out.fits = out.height <= box_h;
  for (const auto& line : out.lines) {
    out.widths.push_back(TextWidth(font, line));
    // Wrapping alone does not ensure a fit, since a single glyph can be wider than the box.
    out.fits = out.fits && out.widths.back() <= box_w;
  }
  return out;
}

// Clamping first keeps out-of-range colours from wrapping round in the byte; 0.5 becomes 128.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Straight-alpha "over": lines only overlap when line spacing is below one,
// but then the later line must not punch holes in the earlier one.
std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t sa = src >> 24, da = dst >> 24;
  if (sa == 255 || da == 0) return src;
  if (sa == 0) return dst;
  // The share of the earlier pixel that still shows. With sa 128 over da 255 it is 127, so oa is
  // 255 and channels 200 over 100 mix to 150. oa cannot be zero here, because sa is at least 1.
  const std::uint32_t da_left = da * (255 - sa) / 255;
  const std::uint32_t oa = sa + da_left;
  auto mix = [&](int shift) {
    const std::uint32_t s = (src >> shift) & 0xff, d = (dst >> shift) & 0xff;
    return ((s * sa + d * da_left) / oa) << shift;
  };
  return (oa << 24) | mix(16) | mix(8) | mix(0);
}

void Blit(const SDL_Surface& line, std::uint8_t alpha, int left, int top, Pixels& box) {
  const auto* bytes = static_cast<const unsigned char*>(line.pixels);
  const int x0 = std::max(0, -left), x1 = std::min(line.w, box.width - left);
  const int y0 = std::max(0, -top), y1 = std::min(line.h, box.height - top);
  for (int y = y0; y < y1; ++y) {
    // pitch counts bytes and may include row padding, so the step is made on the byte pointer
    // before the cast.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * line.pitch);
    for (int x = x0; x < x1; ++x) {
      std::uint32_t src = row[x];
      // Scales the glyph's coverage by the style's opacity: 128 with alpha 128 gives 64.
      const std::uint32_t a = (src >> 24) * alpha / 255;
      if (a == 0) continue;
      src = (a << 24) | (src & 0x00ffffff);
      auto& dst = box.rgba[static_cast<std::size_t>(top + y) * box.width + left + x];
      dst = Over(src, dst);
    }
  }
}

int LineLeft(HAlign align, int box_w, int line_w) {
  switch (align) {
    case HAlign::kLeft:
      return 0;
    case HAlign::kCentre:
      // Negative when the line is wider than the box, so the overflow is cut from both sides; Blit
      // does the clipping.
      return (box_w - line_w) / 2;
    case HAlign::kRight:
      return box_w - line_w;
  }
  return 0;
}

int BlockTop(VAlign valign, int box_h, int block_h) {
  switch (valign) {
    case VAlign::kTop:
      return 0;
    case VAlign::kMiddle:
      return (box_h - block_h) / 2;
    case VAlign::kBottom:
      return box_h - block_h;
  }
  return 0;
}

}  // namespace

// fonts and recency must hold the same keys, since eviction takes its victim from recency. A bold
// flag and a size make up the key.
struct TextRaster::Impl {
  std::filesystem::path font_dir;
  bool ttf_ready = false;
  std::map<std::pair<bool, int>, FontPtr> fonts;
  std::list<std::pair<bool, int>> recency;  // most recently used first
  std::set<std::pair<bool, int>> failed;

  TTF_Font* Font(bool bold, int size) {
    const std::pair key{bold, size};
    if (const auto it = fonts.find(key); it != fonts.end()) {
      recency.remove(key);
      recency.push_front(key);
      return it->second.get();
    }
    // A font that failed to open is not tried again, so its warning appears once per key rather
    // than on every call.
    if (failed.contains(key)) return nullptr;
    const auto file = font_dir / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    FontPtr font(TTF_OpenFont(file.string().c_str(), size));
    if (!font) {
      spdlog::warn("text: cannot open font {} at size {}: {}", file.string(), size, TTF_GetError());
      failed.insert(key);
      return nullptr;
    }
    // Evicting before the insertion keeps the new font from being the victim. It also closes a
    // font whose pointer an earlier call returned, so callers must finish with one pointer before
    // asking for another key.
    if (fonts.size() >= kMaxOpenFonts) {
      fonts.erase(recency.back());
      recency.pop_back();
    }
    recency.push_front(key);
    return fonts.emplace(key, std::move(font)).first->second.get();
  }

  // Binary search is sound because laid-out text only grows with the size.
  std::optional<int> BestFitSize(std::string_view text, const TextStyle& style, int box_w,
                                 int box_h) {
    // Taking the smaller of the two limits copes with a minimum above the maximum, and keeps lo <=
    // hi as the next clamp requires.
    int lo = std::clamp(std::min(style.min_size, style.max_size), 1, kMaxFontSize);
    int hi = std::clamp(style.max_size, lo, kMaxFontSize);
    // When no size fits, the smallest is returned and the text overflows.
    int best = lo;
    while (lo <= hi) {
      // For sizes 10 to 20 where 13 is the largest that fits, the search tries 15, 12, 13 and 14,
      // and returns 13.
      const int mid = lo + (hi - lo) / 2;
      TTF_Font* font = Font(style.bold, mid);
      if (font == nullptr) return std::nullopt;
      if (LayOut(font, text, style, box_w, box_h).fits) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    return best;
  }

  std::optional<int> SizeFor(std::string_view text, const TextStyle& style, int box_w, int box_h) {
    if (style.best_fit) return BestFitSize(text, style, box_w, box_h);
    return std::clamp(style.size, 1, kMaxFontSize);
  }
};

TextRaster::TextRaster(std::filesystem::path font_dir) : impl_(std::make_unique<Impl>()) {
  impl_->font_dir = std::move(font_dir);
  impl_->ttf_ready = TTF_Init() == 0;
  if (!impl_->ttf_ready) spdlog::warn("text: SDL_ttf did not start: {}", TTF_GetError());
}

TextRaster::~TextRaster() {
  // Fonts must close before the library they belong to winds down.
  impl_->fonts.clear();
  // TTF_Quit balances only a TTF_Init that succeeded.
  if (impl_->ttf_ready) TTF_Quit();
}

std::optional<TextFit> TextRaster::Measure(std::string_view utf8, const TextStyle& style,
                                           int box_width, int box_height) {
  if (!impl_->ttf_ready) return std::nullopt;
  const std::optional<int> size = impl_->SizeFor(utf8, style, box_width, box_height);
  TTF_Font* font = size ? impl_->Font(style.bold, *size) : nullptr;
  if (font == nullptr) return std::nullopt;
  // The same size choice and layout as in Render, so both report the same size and line count for
  // a box that Render accepts.
  const Layout layout = LayOut(font, utf8, style, box_width, box_height);
  return TextFit{*size, static_cast<int>(layout.lines.size()), layout.fits};
}

std::optional<TextImage> TextRaster::Render(std::string_view utf8, const TextStyle& style,
                                            int box_width, int box_height) {
  if (!impl_->ttf_ready) return std::nullopt;
  if (box_width <= 0 || box_height <= 0 || box_width > kMaxBoxSide || box_height > kMaxBoxSide) {
    spdlog::warn("text: refusing a {}x{} box", box_width, box_height);
    return std::nullopt;
  }
  const std::optional<int> size = impl_->SizeFor(utf8, style, box_width, box_height);
  TTF_Font* font = size ? impl_->Font(style.bold, *size) : nullptr;
  if (font == nullptr) return std::nullopt;

  const Layout layout = LayOut(font, utf8, style, box_width, box_height);
  TextImage out;
  out.font_size = *size;
  out.line_count = static_cast<int>(layout.lines.size());
  // The pixels start at zero, fully transparent, so empty text yields a clear box rather than
  // nullopt.
  out.pixels = Pixels{box_width, box_height,
                      std::vector<std::uint32_t>(static_cast<std::size_t>(box_width) * box_height)};

  // The ink is opaque so that the surface's alpha is pure glyph coverage; Blit applies the style's
  // alpha once.
  const SDL_Color ink{ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b), 255};
  const std::uint8_t alpha = ToByte(style.color.a);
  int top = BlockTop(style.valign, box_height, layout.height);
  // top advances in the loop header, so a blank line or one that could not be drawn still takes up
  // its space.
  for (std::size_t i = 0; i < layout.lines.size(); ++i, top += layout.line_skip) {
    if (layout.lines[i].empty()) continue;
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), ink));
    if (!drawn) {
      spdlog::warn("text: cannot draw '{}': {}", layout.lines[i], TTF_GetError());
      continue;
    }
    // Blit reads each pixel as a 32-bit 0xAARRGGBB value, so other formats must be converted
    // first.
    if (drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
      // The conversion reads the old surface before reset frees it.
      drawn.reset(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      if (!drawn) continue;
    }
    Blit(*drawn, alpha, LineLeft(style.align, box_width, layout.widths[i]), top, out.pixels);
  }
  return out;
}

}  // namespace zv
