/*
 * Ties a row of buttons to a row of numbers and a target row. Each tap finds its index from the
 * button's name, steps that one number by the counter or face rule, then compares the whole row
 * and locks it on a match.
 */
#include "levels/toolkit/target_row.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv::kit {

namespace {

std::size_t IndexOf(const std::vector<Ref<GameObject>>& buttons, GameObject& tapped,
                    std::span<int> count) {
  // A negative name turns into a huge unsigned value here, so the range check below rejects it as
  // well.
  const auto i = static_cast<std::size_t>(NumberOf(tapped));
  if (i >= count.size() || i >= buttons.size())
    throw std::out_of_range("'" + tapped.Path() + "' is not a button of its row");
  return i;
}

bool LockOnTarget(const std::vector<Ref<GameObject>>& buttons, std::span<const int> count,
                  std::span<const int> target) {
  // The lengths must agree too: three counts never match a target of four.
  if (!std::equal(count.begin(), count.end(), target.begin(), target.end())) return false;
  for (const Ref<GameObject>& b : buttons) Disable(b);
  return true;
}

}  // namespace

bool StepCounterRow(const std::vector<Ref<GameObject>>& buttons, GameObject& tapped,
                    std::span<int> count, std::span<const int> target, int highest) {
  const std::size_t i = IndexOf(buttons, tapped, count);
  // Rounds to the default lowest of 1, so a count that starts at 0 does not come back to 0.
  StepCounter(*buttons[i], count[i], highest);
  return LockOnTarget(buttons, count, target);
}

bool StepFaceRow(const std::vector<Ref<GameObject>>& buttons, GameObject& tapped,
                 std::span<int> count, std::span<const int> target, int faces) {
  const std::size_t i = IndexOf(buttons, tapped, count);
  // A count of 0 means no face, so a target entry of 2 asks for child 1 to be showing.
  StepFace(*buttons[i], count[i], faces);
  return LockOnTarget(buttons, count, target);
}

}  // namespace zv::kit
