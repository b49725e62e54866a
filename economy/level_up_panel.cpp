/*
 * Runs the panel shown after a completed level. show() slides it in, may bring up the rating
 * prompt or an interstitial, and fills in a message, the video button and the challenge progress.
 * By then selectedLevel has moved on to the next level, so the solved one is selectedLevel - 1.
 * LoadNext() opens the next level halfway through the animation time and then calls hide(), which
 * deactivates the panel once it has slid out.
 */
#include "economy/level_up_panel.hpp"

#include <algorithm>
#include <random>

#include "ads/ad_manager.hpp"
#include "economy/answer_link.hpp"
#include "economy/menu_bar_script.hpp"
#include "economy/panel_slide.hpp"
#include "economy/scene_panels.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/level_reader.hpp"
#include "gameplay/level_text.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/localization/localization_extension.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/profile_manager.hpp"
#include "shell/sound/music_controller.hpp"

namespace zv {

Ref<LevelUpPanel> LevelUpPanel::instance;

namespace {

// The first selectedLevel that can show an interstitial is therefore 7.
constexpr int kLastLevelWithoutInterstitial = 6;
// The rating prompt comes up on these player-facing indices until the app is rated.
constexpr int kRateLevels[] = {12, 25, 40, 50};

// Once the app is marked as rated no level brings the prompt up again; before that, the level must
// equal one of the listed values, so 13 does not count as a late 12.
bool RatingPromptDue(Engine& engine, int level) {
  if (engine.services().prefs().GetInt(keys::kAppRated, 0) == 1) return false;
  return std::find(std::begin(kRateLevels), std::end(kRateLevels), level) != std::end(kRateLevels);
}

// Whether the hint or the answer of `level` was bought since the app started.
bool HelpBoughtThisRun(Engine& engine, int level) {
  const RunPurchases& bought = MenuBarScript::Purchases(engine);
  return bought.hint(level) || bought.answer(level);
}

void PlayClick() {
  if (MusicController* m = MusicController::instance.get()) m->PlaySoundButtonClick();
}

}  // namespace

void LevelUpPanel::Describe(FieldSet& f) {
  f.field("levelNumber", &LevelUpPanel::levelNumber)
      .field("levelMessage", &LevelUpPanel::levelMessage)
      .field("challengeLevelText", &LevelUpPanel::challengeLevelText)
      .field("rewardTickImage", &LevelUpPanel::rewardTickImage)
      .field("messagePanel", &LevelUpPanel::messagePanel)
      .field("answerPanel", &LevelUpPanel::answerPanel)
      .field("answerVideoButton", &LevelUpPanel::answerVideoButton)
      .field("ratePanelPrefab", &LevelUpPanel::ratePanelPrefab)
      .field("animationTime", &LevelUpPanel::animationTime)
      .field("easeIn", &LevelUpPanel::easeIn)
      .field("checkRatingAndAds", &LevelUpPanel::checkRatingAndAds)
      .op("show", &LevelUpPanel::show)
      .op("hide", &LevelUpPanel::hide)
      .op("LoadNext", &LevelUpPanel::LoadNext)
      .op("GoHome", &LevelUpPanel::GoHome)
      .op("WatchAD", &LevelUpPanel::WatchAD)
      .op("ClaimAD", &LevelUpPanel::ClaimAD)
      .op("OpenAnswerLink", &LevelUpPanel::OpenAnswerLink)
      .op("CoinAnimationLoadNext", &LevelUpPanel::CoinAnimationLoadNext);
}

void LevelUpPanel::Awake() {
  instance = this;
}

void LevelUpPanel::Start() {
  WriteLevelNumber();
  BringCoinBarToFront();
  show();
}

void LevelUpPanel::show() {
  // hide() returns at once while this is set, so a panel shown again could not leave without the
  // reset.
  leaving_ = false;
  gameObject().SetActive(true);
  WriteLevelNumber();
  SlideIn(gameObject(), animationTime, easeIn);
  if (checkRatingAndAds) RateOrInterstitial();
  SetUpContent();
}

// Out of sight the panel is also out of reach: deactivated once it has left,
// so that none of its buttons can be found or tapped off screen.
void LevelUpPanel::hide() {
  if (leaving_) return;
  leaving_ = true;
  // The scene may drop the panel during the slide, so the callback looks it up through a Ref.
  Ref<GameObject> panel(&gameObject());
  SlideOut(gameObject(), animationTime, easeIn).OnComplete([panel] {
    if (GameObject* p = panel.get()) p->SetActive(false);
  });
}

void LevelUpPanel::WriteLevelNumber() {
  const int levels = engine().services().prefs().GetInt(keys::kMaxLevelsSet, keys::kLevelCount);
  // selectedLevel counts from zero and the label from one: 5 is written as 6. The total falls back
  // to kLevelCount when no maximum is stored.
  SetLocalizedTextForTag(levelNumber.get(), "your_level",
                         {{"{level}", std::to_string(SelectLevel::selectedLevel + 1)},
                          {"{max}", std::to_string(levels)}});
}

void LevelUpPanel::RateOrInterstitial() {
  if (RatingPromptDue(engine(), SelectLevel::selectedLevel)) {
    PlaceOnSceneCanvas(engine(), ratePanelPrefab, {0, 0, 0});
    // The prompt takes the interstitial's place: on a level that asks for a rating, no check for
    // an ad is started.
    return;
  }
  StartCoroutine(InterstitialCheck());
}

// Only shows an interstitial that is due; asking for one and counting levels
// are the level screen's.
Routine LevelUpPanel::InterstitialCheck() {
  co_await WaitForSeconds{kInterstitialDelay};
  // Read after the delay, so a count stored in the meantime is taken into account; a missing count
  // reads as 1.
  const int adCount = engine().services().prefs().GetInt(keys::kAdCount, 1);
  AdManager* ads = AdManager::Instance.get();
  if (!ads || SelectLevel::selectedLevel <= kLastLevelWithoutInterstitial) co_return;
  // Either condition is enough: the manager reports an ad ready to show, or the count has reached
  // the threshold. With a threshold of 3, a count of 3 already qualifies.
  if (ads->IsInterstitialReadyToShow() || adCount >= ads->AD_SHOW_LEVEL()) ads->ShowInterstitial();
}

void LevelUpPanel::SetUpContent() {
  // After level 4 is solved selectedLevel is 5, and purchases are looked up under 4.
  const int solved = SelectLevel::selectedLevel - 1;
  LevelReader* reader = LevelReader::Instance(engine());
  const std::vector<std::string> messages = HelpBoughtThisRun(engine(), solved)
                                                ? reader->GetWithHintMessages()
                                                : reader->GetWithoutHintMessages();
  if (messagePanel) messagePanel->SetActive(true);
  if (answerPanel) answerPanel->SetActive(false);
  if (levelMessage && !messages.empty()) {
    // Both bounds are inclusive, hence size() - 1. An empty list must be excluded first, as the
    // unsigned subtraction would wrap to a huge number.
    std::uniform_int_distribution<std::size_t> pick(0, messages.size() - 1);
    levelMessage->text = CleanLevelText(messages[pick(engine().random())]);
  }
  if (answerVideoButton) {
    // Takes selectedLevel and not solved, because AnswerLinkOf() expects the level already moved
    // on to.
    answerVideoButton->SetActive(AnswerLinkOf(SelectLevel::selectedLevel).has_value());
  }
  ShowChallengeProgress();
}

// Once the challenge of the run has been rewarded the count would go below
// zero; the panel then says the challenge is complete and keeps every tick.
void LevelUpPanel::ShowChallengeProgress() {
  const ProfileManager* profile = ProfileManager::Instance.get();
  // Without tick images or a profile the challenge text is left untouched as well.
  if (rewardTickImage.empty() || !profile) return;
  // With 5 levels needed and 2 completed, 3 are left and ticks 0 and 1 light up. With 7 completed
  // the difference is -2, the text says done, and the loop stops at the number of images.
  const int left = profile->levelsForReward - profile->rewardLevelsCompleted;
  if (left > 0) {
    SetLocalizedTextForTag(challengeLevelText.get(), "levels_to_go",
                           {{"{count}", std::to_string(left)}});
  } else {
    SetLocalizedTextForTag(challengeLevelText.get(), "challenge_done");
  }
  // A negative count turned into std::size_t would become huge and light every tick, so it is
  // raised to zero first. Ticks are only switched on here, never off.
  const auto done = static_cast<std::size_t>(std::max(0, profile->rewardLevelsCompleted));
  for (std::size_t i = 0; i < std::min(done, rewardTickImage.size()); ++i) {
    if (rewardTickImage[i]) rewardTickImage[i]->SetActive(true);
  }
}

void LevelUpPanel::LoadNext() {
  PlayClick();
  StartCoroutine(NextLevel());
}

Routine LevelUpPanel::NextLevel() {
  // By default this is 0.2 seconds after the tap. The next level is opened while the panel is
  // still in place, and the slide out begins afterwards.
  co_await WaitForSeconds{animationTime * 0.5f};
  if (GameplayController* c = GameplayController::instance.get()) c->OpenNextLevel();
  hide();
}

void LevelUpPanel::GoHome() {
  PlayClick();
  engine().LoadScene("Main Menu");
}

// Only asks for the rewarded ad, as ClaimAD() does for its own kind; neither method grants coins
// itself.
void LevelUpPanel::WatchAD() {
  if (AdManager* ads = AdManager::Instance.get()) ads->ShowRewarded();
}

void LevelUpPanel::ClaimAD() {
  if (AdManager* ads = AdManager::Instance.get()) ads->ShowRewarded10xClaimAd();
}

void LevelUpPanel::OpenAnswerLink() {
  PlayClick();
  // The link is looked up afresh at the tap, so it follows selectedLevel at that moment; a level
  // without one gives only the click sound.
  if (const auto link = AnswerLinkOf(SelectLevel::selectedLevel)) OpenAnswerVideo(*link);
}

}  // namespace zv
