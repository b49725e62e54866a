#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A plain rating dialog: rating from it opens the store page, marks the game
// rated and pays coins; later just closes it.
class RateAppController : public Component {
 public:
  static Ref<RateAppController> instance;

  static constexpr int kRatingCoins = 150;

  Ref<GameObject> rateCanvas;
  std::string storeURL;

  static void Describe(FieldSet& f);
  void Awake() override;

  void ShowRate();
  void Rate();
  void Later();
};

}  // namespace zv
