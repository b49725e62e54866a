#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Two interlocking rings of four slots that share their slots 2 and 3 (the
// left ring's 2 is the right ring's 3 and the other way round). The left ring
// only turns anticlockwise, the right only clockwise; the shared pieces ride
// with the ring that turns. With every slot holding its target piece, `code`
// shows; a later match shows it again.
class LevelNew201 : public Component {
 public:
  static constexpr int kSlots = 4;
  std::vector<Ref<GameObject>> left;
  std::vector<Ref<GameObject>> right;
  Ref<GameObject> code;
  static constexpr std::array<int, kSlots> kLeftTarget = {4, 1, 2, 5};
  static constexpr std::array<int, kSlots> kRightTarget = {3, 6, 5, 2};

  static void Describe(FieldSet& f);

  void LeftAnticlock();
  void Rightclock();

 private:
  void checkOrder();
};

}  // namespace zv
