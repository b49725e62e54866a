#pragma once

#include <array>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Door 59: the play button starts a dance, and four notes fly up from the
// dancer, each its own number of times; the button is back when the show ends.
class Level59 : public Component {
 public:
  static constexpr int kPinkFlights = 6;
  static constexpr int kRedFlights = 1;
  static constexpr int kBlueFlights = 2;
  static constexpr int kYellowFlights = 4;
  static constexpr float kShowSeconds = 25;

  Ref<GameObject> pink;
  Ref<GameObject> red;
  Ref<GameObject> blue;
  Ref<GameObject> yellow;
  Ref<GameObject> button;
  Ref<Animator> danceAnim;

  static void Describe(FieldSet& f);

  // A panel hidden during the show loses its routines; the notes would stay
  // wherever they were, so they are put back home and the button returns.
  void OnEnable() override;
  void PlayNotes();

 private:
  Routine Fly(Ref<GameObject> note, int flights, std::size_t home);
  Routine EndShow();

  std::array<Vec3, 4> homes_{};
  std::array<bool, 4> away_{};  // a note is off its home position
};

}  // namespace zv
