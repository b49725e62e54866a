/*
 * Animates a pop-up by scaling its card and fading its background, both at once. hide() leaves the
 * object active and starts DeactivateLater() to switch it off when the fade is over; show()
 * cancels that routine, whose id is kept in leaving_.
 */
#include "economy/hint_pop_up.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_runner.hpp"

namespace zv {

void HintPopUp::Describe(FieldSet& f) {
  f.field("content", &HintPopUp::content)
      .field("bg", &HintPopUp::bg)
      .field("PopUpTime", &HintPopUp::PopUpTime)
      .field("easeIn", &HintPopUp::easeIn)
      .field("easeOut", &HintPopUp::easeOut)
      .op("show", &HintPopUp::show)
      .op("hide", &HintPopUp::hide);
}

void HintPopUp::show() {
  // A pop-up called back while it leaves stays: its pending exit is dropped.
  StopCoroutine(leaving_);
  // Old tweens must end before the starting values are set, or they would overwrite them.
  StopTweens();
  TweenRunner& tweens = engine().services().tweens();
  if (content) content->SetLocalScale({kStartScale, kStartScale, kStartScale});
  if (bg) bg->SetAlpha(0);
  gameObject().SetActive(true);
  if (bg) FadeTo(tweens, bg->gameObject(), kShownDim, PopUpTime);
  if (content) ScaleTo(tweens, *content, {1, 1, 1}, PopUpTime).SetEase(easeIn);
}

void HintPopUp::hide() {
  StopTweens();
  TweenRunner& tweens = engine().services().tweens();
  if (bg) FadeTo(tweens, bg->gameObject(), 0, PopUpTime);
  if (content) ScaleTo(tweens, *content, {0, 0, 0}, kShrinkTime).SetEase(easeOut);
  // The wait is PopUpTime, not kShrinkTime: by default the card is gone at 0.2 seconds and the
  // object goes at 0.3. A PopUpTime below 0.2 would cut the shrinking short.
  leaving_ = StartCoroutine(DeactivateLater());
}

Routine HintPopUp::DeactivateLater() {
  co_await WaitForSeconds{PopUpTime};
  gameObject().SetActive(false);
}

void HintPopUp::StopTweens() {
  TweenRunner& tweens = engine().services().tweens();
  if (content) tweens.Kill(content.get());
  // The fade runs on the image's game object, so that is what must be passed to Kill().
  if (bg) tweens.Kill(&bg->gameObject());
}

}  // namespace zv
