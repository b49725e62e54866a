#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/tween/ease_field.hpp"
#include "engine/tween/tween_handle.hpp"

namespace zv {

// Press-to-grow: a button grows to `scaleMultiplier` while the finger is on it
// and shrinks back to 1 when the finger leaves or lifts. It watches the finger
// rather than taking pointer events, so the button on the same object keeps them.
class ButtonHoverAnim : public Component {
 public:
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kShrinkSeconds = 0.15f;

  float scaleMultiplier = 1.1f;
  Ease InEase = Ease::OutQuad;
  Ease OutEase = Ease::OutQuad;
  Ref<GameObject> rect;

  static void Describe(FieldSet& f);
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool FingerOver() const;
  void ScaleTo(float to, float seconds, Ease ease);

  bool over_ = false;
  TweenHandle tween_;
};

}  // namespace zv
