#pragma once

#include <string>
#include <string_view>

#include "engine/render/text_raster.hpp"

namespace zv {

class Text;

// "UpperLeft" … "LowerRight" as the two alignments; an unknown word on either
// axis falls back to the middle or the centre.
void ParseAlignment(std::string_view alignment, HAlign& h, VAlign& v);

// How a label is drawn when one of its canvas units covers `pixelsPerUnit`
// output pixels. Ink is white: the colour is applied when the text is drawn,
// so a label that fades or changes colour is not laid out again.
TextStyle LabelStyle(const Text& label, float pixelsPerUnit);

// Everything that changes the drawn text of a label in a box of that many pixels.
std::string LabelKey(std::string_view text, const TextStyle& style, int width, int height);

}  // namespace zv
