#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// The "More Games" screen: the maker's games animate one after another in a
// loop, each opens its store page, and the featured promotion switches to the
// second title once it has been used.
class CrossPromo : public Component {
 public:
  static Ref<CrossPromo> instance;
  static constexpr const char* kSecondTitle = "Sleuthmire 2";
  static constexpr float kPlayDelay = 0.2f;

  std::vector<Ref<Animator>> gameAnimators;
  std::vector<std::string> animStates;
  Ref<GameObject> zorvanePromo, sleuthmire2Promo;
  Ref<Text> gameText;
  std::string storeUrl = "https://zorvane.example.org/store";
  std::string sleuthmire2StoreUrl = "https://zorvane.example.org/store/sleuthmire-2";
  // The page the featured promotion opens.
  std::string url;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Update() override;

  void OpenCrossPromo();
  void OpenGameUrl(const std::string& link);
  void GoHome();
  // `index` is the 1-based number of the promotion whose animation just ended.
  void ShowNextAnimation(int index);
  void PlayAnimators();
};

// Tells the screen when this promotion's animation has ended (an event of its
// animation calls AnimationEnded).
class CrossPromoCard : public Component {
 public:
  int index = 1;  // 1-based, in display order

  static void Describe(FieldSet& f);
  void AnimationEnded();
};

}  // namespace zv
