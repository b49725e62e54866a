#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Door 83: a fuse box of four sockets, each taking in turn a fuse of one, two
// or three bars and then none again. With every socket holding the fuse its
// machine needs, the power comes on a second later: the fuses are taken in,
// the sockets lock and the cover with the code shows.
class Level83 : public Component {
 public:
  static constexpr int kFaces = 3;
  static constexpr std::array<int, 4> kCorrectOrder = {0, 3, 1, 2};
  static constexpr float kSettleSeconds = 1.0f;

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"; children 0-2 are the faces
  Ref<GameObject> Code;
  std::array<int, 4> correctOrder{};  // the face to reach on each button, plus 1; 0 for none
  std::array<int, 4> count{};         // the face shown on each button, plus 1; 0 for none

  static void Describe(FieldSet& f);
  void Start() override;

  void buttonTapped();

 private:
  Routine PowerOn();
};

}  // namespace zv
