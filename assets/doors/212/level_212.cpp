/*
 * A tap gives a plot its next flower picture, then checkCode adds up the stem numbers by picture
 * name and shows the code when the three sums meet their targets. The sums read the pictures on
 * the plots; counter only picks the next one.
 */
#include "assets/doors/212/level_212.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {
namespace {

// The plot's stem count: the first label on the plot or under it.
int StemsOf(const GameObject& plot) {
  const Text* label = plot.GetComponentInChildren<Text>(true);
  if (!label) throw std::runtime_error(plot.Path() + " has no stem label");
  int n = 0;
  const std::string& s = label->text;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The whole label must be a number: from_chars stops at the first character that does not fit,
  // so 7a is refused, as are a leading space and a value too big for int.
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size())
    throw kit::NotANumber(plot.Path() + " has no stem count on its label");
  return n;
}

}  // namespace

void Level212::Describe(FieldSet& f) {
  f.field("sprites", &Level212::sprites)
      .field("code", &Level212::code)
      .field("buttons", &Level212::buttons)
      .op("ButtonPressed", &Level212::ButtonPressed);
}

void Level212::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int i = kit::NumberOf(tapped);
  if (i < 0 || i >= kPlots) throw std::out_of_range(tapped.Path() + " is not one of the plots");
  if (sprites.size() < 4) throw std::runtime_error("Level212 lacks its flower pictures");
  Image* image = tapped.GetComponent<Image>();
  if (!image) throw std::runtime_error(tapped.Path() + " has no picture to plant");
  int& v = counter[static_cast<std::size_t>(i)];
  // Runs 1, 2, 3 and back to 1, so four pictures are needed though entry 0 is never set here.
  v = v >= 3 ? 1 : v + 1;
  image->picture = sprites[static_cast<std::size_t>(v)];
  checkCode();
}

void Level212::checkCode() {
  // Summed afresh each time, so replanting a plot takes its stems out of the old colour.
  redCount = greenCount = blueCount = 0;
  for (const Ref<GameObject>& plot : buttons) {
    if (!plot) continue;
    const Image* image = plot->GetComponent<Image>();
    const std::string name = image ? image->picture.name : std::string();
    if (name == "new212_2")
      redCount += StemsOf(*plot);
    else if (name == "new212_3")
      greenCount += StemsOf(*plot);
    else if (name == "new212_4")
      blueCount += StemsOf(*plot);
  }
  if (redCount == kRed && blueCount == kBlue && greenCount == kGreen) kit::Show(code);
}

}  // namespace zv
