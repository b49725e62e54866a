#include "assets/doors/170/level_170.hpp"

#include <string>

#include "engine/ui/slider.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level170::Describe(FieldSet& f) {
  f.field("sliderPanel", &Level170::sliderPanel)
      .field("result", &Level170::result)
      .op("SliderMoved", &Level170::SliderMoved);
}

void Level170::SliderMoved() {
  if (sliderPanel.size() < currentOrder.size())
    throw MissingReference("the stove needs " + std::to_string(kSliders) + " slides");
  for (std::size_t i = 0; i < currentOrder.size(); ++i)
    currentOrder[i] = static_cast<int>(sliderPanel[i]->value);
  if (currentOrder != correctOrder) return;
  kit::Show(result);
  // A slider has no interactable flag of its own: a switched-off slider takes
  // no pointer, which is what locking it means.
  for (const Ref<Slider>& s : sliderPanel) s->SetEnabled(false);
}

}  // namespace zv
