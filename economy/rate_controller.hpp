#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// The star prompt: the player picks one to five stars. Fewer than five close
// it; five turn it into the rate-us panel, whose button opens the store page,
// marks the game rated and takes the player back to play.
class RateController : public Component {
 public:
  static constexpr float kCloseDelay = 0.2f;
  static constexpr int kStars = 5;
  // From this player-facing index on, rating returns to the level menu.
  static constexpr int kLevelMenuFrom = 150;

  Ref<Image> rate1, rate2, rate3, rate4, rate5;
  Ref<GameObject> starPanel, ratePanel;
  std::string storeURL;

  static void Describe(FieldSet& f);

  // Bound to each star, named "1" to "5".
  void Rate();
  void CloseRate();
  void RateUs();
  void TryAgain();

 private:
  Image* Star(int n) const;
};

}  // namespace zv
