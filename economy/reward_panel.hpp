#pragma once

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/button.hpp"

namespace zv {

// The challenge reward panel: coins fly up to the coin bar while the reward
// controller pays the reward in parts. Its next button waits for the last part,
// so that the player sees the whole reward arrive before going on.
class RewardPanel : public Component {
 public:
  TemplateRef coinPrefab;
  Ref<Button> nextButton;

  static void Describe(FieldSet& f);
  void Start() override;

  void NextLevel();

 private:
  Routine CoinSequence();
  void FlyCoin();
};

}  // namespace zv
