#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The astronomical clock's four symbol discs, set four times over. Each tap
// turns a disc a quarter turn clockwise; when the four discs stand at the
// angles of the current stage, that stage's digit lights up on the answer
// panel and the next stage begins. After the fourth the discs lock.
class Level161 : public Component {
 public:
  static constexpr int kDiscs = 4;
  static constexpr int kStages = 4;
  static constexpr float kTurn = -90.0f;

  Ref<GameObject> answerPanel;
  std::vector<Ref<GameObject>> buttons;
  // Entries 4s to 4s+3: the z angles of discs 0 to 3 that solve stage s.
  std::array<int, kDiscs* kStages> order1 = {270, 90,  90,  270, 270, 270, 0, 180,
                                             90,  270, 180, 180, 270, 90,  0, 0};
  int counter = 0;  // the stage being played

  static void Describe(FieldSet& f);

  void Rotate();
  void CheckCode();
};

}  // namespace zv
