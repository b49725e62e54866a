#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Six pins that step down through three heights and spring back to the top
// from the lowest. Each count is how many steps below its top a pin stands;
// every pin starts one step down. With every pin at its target height, `code`
// shows; the pins keep stepping and a later match shows it again.
class Level229 : public Component {
 public:
  static constexpr int kPieces = 6;
  static constexpr float kStep = 0.3f;  // world units
  Ref<GameObject> code;
  std::array<int, kPieces> moveCount = {1, 1, 1, 1, 1, 1};
  static constexpr std::array<int, kPieces> times = {0, 2, 1, 2, 0, 1};

  static void Describe(FieldSet& f);

  void MoveAandCheck();
};

}  // namespace zv
