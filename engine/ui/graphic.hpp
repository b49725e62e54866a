#pragma once

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Something drawn in an object's rectangle with a colour, which can catch taps.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Multiplies `color` when drawn. Controls show their pressed and disabled looks
  // through it, so a colour a script gives the graphic survives a press.
  Color tint = Color::White();

  static void Describe(FieldSet& f) {
    f.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
  }
  void SetAlpha(float a) { color.a = a; }
  Color effectiveColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  }
};

// A picture in the rectangle. "Sliced" keeps the picture's corners at their size
// (nine-slicing, borders in canvas units) and stretches the rest; "Filled" shows
// a fraction of it (a horizontal fill, as progress bars use).
class Image : public Graphic {
 public:
  PictureRef picture;
  std::string type = "Simple";  // "Simple", "Sliced" or "Filled"
  float sliceBorder = 48;
  float fillAmount = 1;
  bool preserveAspect = false;
  bool maskChildren = false;  // children draw only inside this rectangle (scroll views)
  // Shown instead of `picture` while set: a button's pressed or disabled look. Scripts
  // that test which picture an image holds keep reading `picture`.
  PictureRef overridePicture;

  const PictureRef& shownPicture() const { return overridePicture ? overridePicture : picture; }

  static void Describe(FieldSet& f) {
    Graphic::Describe(f);
    f.field("picture", &Image::picture)
        .field("imageType", &Image::type)
        .field("sliceBorder", &Image::sliceBorder)
        .field("fillAmount", &Image::fillAmount)
        .field("preserveAspect", &Image::preserveAspect)
        .field("maskChildren", &Image::maskChildren);
  }
};

// A text label. Sizes are in canvas units.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 48;
  bool bold = false;
  std::string alignment = "MiddleCenter";  // Upper/Middle/Lower + Left/Center/Right
  bool wrap = true;
  bool bestFit = false;
  int minSize = 16;
  int maxSize = 96;
  float lineSpacing = 1.0f;

  Text() { raycastTarget = false; }
  static void Describe(FieldSet& f) {
    Graphic::Describe(f);
    f.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("bold", &Text::bold)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("bestFit", &Text::bestFit)
        .field("minSize", &Text::minSize)
        .field("maxSize", &Text::maxSize)
        .field("lineSpacing", &Text::lineSpacing);
  }
};

}  // namespace zv
