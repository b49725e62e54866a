#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Six signal cards flashed in turn, card 0 first: the card whose turn it is
// lights green, any other one goes red and starts the order over. A second
// after a tap, a row that has been started over is cleared back to white, so
// a wrong card stays red just long enough to be seen. After the sixth card
// the slate writes the code and the row locks.
class Level217 : public Component {
 public:
  static constexpr int kCards = 6;
  static constexpr float kClearSeconds = 1.0f;
  static constexpr const char* kCode = "4\n5\n8\n2";

  int count = 0;  // correct cards so far
  Ref<Text> code;

  static void Describe(FieldSet& f);

  void OnEnable() override;
  void codecheck();

 private:
  Routine ClearLater(Ref<GameObject> row);
  void ClearIfRestarted(GameObject& row);

  // The row of a check still waiting: a panel hidden meanwhile drops the
  // wait, so showing it again makes the check at once.
  Ref<GameObject> pending_;
};

}  // namespace zv
