/*
 * Steps a button's picture by a caller-held index and compares a set of such indexes with a
 * solution.
 */
#include "levels/toolkit/picture_steps.hpp"

#include <algorithm>
#include <string>

#include "engine/ui/graphic.hpp"

namespace zv::kit {

void StepPicture(GameObject& button, int& step, const std::vector<PictureRef>& pictures, int wrap) {
  auto* image = button.GetComponent<Image>();
  if (!image) throw MissingReference("'" + button.Path() + "' has no picture to step");
  // `step` should come in below `wrap`, because only an exact hit wraps: with wrap 4, 3 goes to 0
  // but 4 would go to 5.
  const int next = step + 1 == wrap ? 0 : step + 1;
  if (next < 0 || static_cast<std::size_t>(next) >= pictures.size())
    throw MissingReference("'" + button.Path() + "' has no picture for step " +
                           std::to_string(next));
  step = next;
  image->picture = pictures[static_cast<std::size_t>(next)];
}

// The lengths are compared too, so spans of different sizes never match.
bool AllOnTarget(std::span<const int> steps, std::span<const int> target) {
  return std::equal(steps.begin(), steps.end(), target.begin(), target.end());
}

}  // namespace zv::kit
