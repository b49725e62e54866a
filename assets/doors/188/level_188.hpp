#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// The changing-room lockers: six lockers, each with a door that swings open
// ("LidOpen") and shut ("LidClose", resting in "Idle"), walked in four rounds.
// Each round opens its lockers in its own order; a locker out of turn shuts
// every open one and starts that round again. The last locker of a round
// shuts them all and hangs the round's tag.
class Level188 : public Component {
 public:
  static constexpr int kRounds = 4;
  static constexpr float kCloseSeconds = 0.5f;
  static constexpr const char* kResting = "Idle";

  std::vector<Ref<GameObject>> boxes;  // entry n-1 is locker n
  std::vector<Ref<GameObject>> code;   // one tag per round
  int buttonCounter = 0;
  int orderCounter = 0;
  const std::vector<int> order1 = {1, 2, 5, 6};
  const std::vector<int> order2 = {1, 4, 5, 6};
  const std::vector<int> order3 = {1, 4, 5, 6, 3};
  const std::vector<int> order4 = {1, 2, 3, 6};

  static void Describe(FieldSet& f);

  void OpenLid();

 private:
  const std::vector<int>& Round(int r) const;
  void CloseAllLids();
  Routine CloseAfterWait(Ref<GameObject> box);
};

}  // namespace zv
