/*
 * Plays the plain panel's entrance as a scale tween and hides it at once on exit.
 */
#include "shell/ui/pop_up.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_runner.hpp"

namespace zv {

void PanelPopUp::show() {
  GameObject& obj = gameObject();
  obj.SetActive(true);
  // Resetting the scale first makes every show start from the same size.
  obj.SetLocalScale({fromScale, fromScale, 1});
  ScaleTo(engine().services().tweens(), obj, {1, 1, 1}, time).SetEase(Ease::OutBack);
}

void PanelPopUp::hide() {
  gameObject().SetActive(false);
}

}  // namespace zv
