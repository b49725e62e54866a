#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zv {

// The Penner easing set. Scene files name these by their enumerator spelling,
// so renaming one breaks saved content.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Eased progress for t in [0, 1]. t at or below 0 gives exactly 0 and t at or
// above 1 exactly 1, so a tween lands on its end value without drift; Back and
// Elastic leave [0, 1] in between.
float Evaluate(Ease ease, float t);

std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

// Every ease in declaration order, for tools that list or validate names.
std::span<const Ease> AllEases();

}  // namespace zv
