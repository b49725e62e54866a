#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Stray rubber ducks in the plunge pool: every duck swimming the stray way is
// named 0 (00, 000, … so that each one can be told apart in the scene), the
// others by other numbers. A stray caught turns green and stays caught; seven
// caught write the code on the drain plate and the pool locks. A wrong catch
// flashes the whole pool red for a moment and lets every duck go again.
class Level187 : public Component {
 public:
  static constexpr int kStrays = 7;
  static constexpr float kFlashSeconds = 0.3f;
  static constexpr const char* kCode = "7010";

  Ref<Text> text;
  int buttonCounter = 0;

  static void Describe(FieldSet& f);

  void OnEnable() override;
  void OrderCheck();
  void Wrong();

 private:
  Routine EndFlash(Ref<GameObject> pool);
  void ReleaseAll(GameObject& pool);

  // The pool of a flash still running: a panel hidden meanwhile drops the
  // wait, so showing it again ends the flash at once.
  Ref<GameObject> flashing_;
};

}  // namespace zv
