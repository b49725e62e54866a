#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/scrollbar.hpp"

namespace zv {

// Door 77: a stock board of six markers, each stepping between three places
// (0, a half and 1). Once every marker stands where its answer says, the markers
// are taken off and the board's first object shows.
class Level77 : public Component {
 public:
  static constexpr int kMarkers = 6;

  std::vector<Ref<Scrollbar>> scrolls;
  // Where each marker stands, starting where the scene puts them.
  std::array<float, kMarkers> values = {0, 1, 0.5f, 0, 0.5f, 0};
  std::array<float, kMarkers> answers = {0.5f, 0, 0.5f, 0, 1, 0.5f};
  int count = 0;  // markers at their answers, after the last move

  static void Describe(FieldSet& f);

  // A marker was moved: the tapped control is its scrollbar.
  void CheckValue();
};

}  // namespace zv
