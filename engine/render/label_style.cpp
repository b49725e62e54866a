/*
 * Turns a label's settings into a text style measured in output pixels, and condenses text, style
 * and box into one string key. ParseAlignment splits the label's single alignment word in two for
 * LabelStyle; LabelKey takes the finished style, so the sizes in it are already scaled.
 */
#include "engine/render/label_style.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/graphic.hpp"

namespace zv {

void ParseAlignment(std::string_view alignment, HAlign& h, VAlign& v) {
  v = VAlign::kMiddle;
  if (alignment.starts_with("Upper")) {
    v = VAlign::kTop;
    alignment.remove_prefix(5);
  } else if (alignment.starts_with("Lower")) {
    v = VAlign::kBottom;
    alignment.remove_prefix(5);
  } else if (alignment.starts_with("Middle")) {
    alignment.remove_prefix(6);
  }
  // "UpperLeft" has been cut to "Left" by now, so one comparison serves all three rows.
  h = alignment == "Left" ? HAlign::kLeft : alignment == "Right" ? HAlign::kRight : HAlign::kCentre;
}

TextStyle LabelStyle(const Text& label, float pixelsPerUnit) {
  const auto px = [pixelsPerUnit](int units) {
    // At 0.5 pixels per unit, 15 units give 7.5 and round to 8; a size that rounds to 0 is raised
    // to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(units) * pixelsPerUnit)));
  };
  TextStyle style;
  style.size = px(label.fontSize);
  style.color = Color::White();
  style.bold = label.bold;
  ParseAlignment(label.alignment, style.align, style.valign);
  style.line_spacing = label.lineSpacing;
  style.wrap = label.wrap;
  style.best_fit = label.bestFit;
  style.min_size = px(label.minSize);
  style.max_size = px(label.maxSize);
  return style;
}

std::string LabelKey(std::string_view text, const TextStyle& style, int width, int height) {
  // Sizes that best fit does not use still count when it is off, and the other way round.
  const int size = style.best_fit ? 0 : style.size;
  const int lo = style.best_fit ? style.min_size : 0, hi = style.best_fit ? style.max_size : 0;
  // The text goes last, after a newline, so colons inside it cannot be taken for field separators.
  return fmt::format("text:{}x{}:{}:{}:{}{}:{}:{}-{}:{}{}\n{}", width, height, size,
                     style.bold ? 'b' : 'r', static_cast<int>(style.align),
                     static_cast<int>(style.valign), style.line_spacing, lo, hi,
                     style.best_fit ? 'f' : 'n', style.wrap ? 'w' : 'l', text);
}

}  // namespace zv
