#pragma once

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/button.hpp"

namespace zv {

// The challenge reward panel: coins fly up to the coin bar and the reward is
// paid in five parts while they land. Its next button waits for the last part,
// so that leaving early never loses coins.
class RewardPanel : public Component {
 public:
  static constexpr int kChallengeCoins = 100;
  static constexpr int kPayments = 5;

  TemplateRef coinPrefab;
  Ref<Button> nextButton;

  static void Describe(FieldSet& f);
  void Start() override;

  void NextLevel();

 private:
  Routine CoinSequence(int coins);
  void FlyCoin();
};

}  // namespace zv
