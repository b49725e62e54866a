/*
 * Runs the screen of game promotions: it opens store pages, leads back to the main menu and passes
 * the animation from one card to the next. The cards drive the loop: when an animation ends,
 * CrossPromoCard::AnimationEnded hands its index to ShowNextAnimation through the shared instance,
 * and that starts the following card. The featured link is kept in url, which Awake sets and
 * OpenCrossPromo may change.
 */
#include "ads/cross_promo.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/open_url.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/ui/click_sound.hpp"

namespace zv {

Ref<CrossPromo> CrossPromo::instance;

namespace {

// The back key and the home button both lead here.
constexpr const char* kMainMenu = "Main Menu";

}  // namespace

void CrossPromo::Describe(FieldSet& f) {
  f.field("gameAnimators", &CrossPromo::gameAnimators)
      .field("animStates", &CrossPromo::animStates)
      .field("zorvanePromo", &CrossPromo::zorvanePromo)
      .field("sleuthmire2Promo", &CrossPromo::sleuthmire2Promo)
      .field("gameText", &CrossPromo::gameText)
      .field("storeUrl", &CrossPromo::storeUrl)
      .field("sleuthmire2StoreUrl", &CrossPromo::sleuthmire2StoreUrl)
      .op("OpenCrossPromo", &CrossPromo::OpenCrossPromo)
      .op("OpenGameUrl", &CrossPromo::OpenGameUrl)
      .op("GoHome", &CrossPromo::GoHome)
      .op("ShowNextAnimation", &CrossPromo::ShowNextAnimation)
      .op("PlayAnimators", &CrossPromo::PlayAnimators);
}

void CrossPromo::Awake() {
  ClaimSceneInstance(instance, this);
  url = storeUrl;
}

void CrossPromo::Update() {
  if (engine().services().input().GetBackKeyDown()) SceneLoader::Go(engine(), kMainMenu);
}

void CrossPromo::OpenCrossPromo() {
  // The switch to the second title happens only while the first promotion is active. Later presses
  // skip this block and just open url.
  if (GameObject* first = zorvanePromo.get(); first && first->activeSelf()) {
    engine().services().prefs().SetInt(keys::kCrossPromoPressed, 1);
    first->SetActive(false);
    if (GameObject* second = sleuthmire2Promo.get()) second->SetActive(true);
    if (Text* title = gameText.get()) title->text = kSecondTitle;
    url = sleuthmire2StoreUrl;
  }
  OpenURL(engine(), url);
}

void CrossPromo::OpenGameUrl(const std::string& link) {
  PlayButtonClick();
  OpenURL(engine(), link);
}

void CrossPromo::GoHome() {
  PlayButtonClick();
  SceneLoader::Go(engine(), kMainMenu);
}

void CrossPromo::ShowNextAnimation(int index) {
  const int count = static_cast<int>(gameAnimators.size());
  // The range check protects the vector accesses below; it also covers an empty list, where no
  // index passes.
  if (index < 1 || index > count) return;
  auto animator = [this](int i) { return gameAnimators[static_cast<std::size_t>(i)].get(); };
  auto state = [this](int i) {
    const auto at = static_cast<std::size_t>(i);
    // animStates may be shorter than gameAnimators; a missing entry gives an empty name and not a
    // read past the end.
    return at < animStates.size() ? animStates[at] : std::string();
  };
  if (Animator* ended = animator(index - 1)) ended->Play("idle");
  // The 1-based number of the card that ended is also the 0-based position of the next. With three
  // cards, index 1 idles position 0 and starts position 1, while index 3 idles position 2 and
  // wraps round to 0.
  const int next = index == count ? 0 : index;
  if (Animator* a = animator(next)) {
    a->SetEnabled(true);
    a->Play(state(next));
  }
}

// Only enables the animators, after 0.2 s, and names no state to play; unset entries are skipped.
void CrossPromo::PlayAnimators() {
  Invoke(
      [this] {
        for (const Ref<Animator>& a : gameAnimators)
          if (Animator* animator = a.get()) animator->SetEnabled(true);
      },
      kPlayDelay);
}

void CrossPromoCard::Describe(FieldSet& f) {
  f.field("index", &CrossPromoCard::index).op("AnimationEnded", &CrossPromoCard::AnimationEnded);
}

void CrossPromoCard::AnimationEnded() {
  if (CrossPromo* screen = CrossPromo::instance.get()) screen->ShowNextAnimation(index);
}

}  // namespace zv
