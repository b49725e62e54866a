/*
 * Maps the chosen level to a scene and panel, collects keypad digits, compares them with the
 * panel's solution and moves on to the next door. Start and NextLevel both resolve the level
 * through FindIndexOfLevelInScene, which fills selectedLevel and scenePanelNumber or asks for
 * another scene. A full code leads from EnterDigits through CheckIfCodeCorrect to
 * CorrectAnsOpenLevels and then NextLevel, with timed waits between. The codeIncorrect flag ties
 * these steps together: it is cleared when a code is accepted and set again once the next panel
 * shows. SelectLevel::selectedLevel is the player-facing index, and selectedLevel the level it
 * maps to.
 */
#include "gameplay/gameplay_controller.hpp"

#include <spdlog/spdlog.h>

#include <charconv>

#include "ads/ad_manager.hpp"
#include "economy/reward_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/event_system.hpp"
#include "gameplay/level_reader.hpp"
#include "gameplay/pause_panel_controller.hpp"
#include "gameplay/scene_canvas.hpp"
#include "services/analytics_controller.hpp"
#include "services/leaderboard_controller.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/profile_manager.hpp"
#include "shell/save/random_level.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/sound/music_controller.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

Ref<GameplayController> GameplayController::instance;

namespace {

constexpr const char* kLevelMenu = "Level Menu";
// Both the scene index (quotient) and the panel (remainder) come from this number, so changing it
// moves levels to other scenes and panels.
constexpr int kPanelsPerScene = 12;
constexpr std::size_t kCodeLength = 4;
// The rating prompt comes up on these player-facing indices until the app is rated.
constexpr int kRateLevels[] = {12, 25, 40, 50};
constexpr int kLastLevelWithoutInterstitial = 6;
// The wait is shorter for an interstitial that is already loaded than for one that has just been
// requested.
constexpr float kLoadedInterstitialWait = 0.4f;
constexpr float kRequestedInterstitialWait = 1.0f;

// May be null, so callers test the result before playing a sound.
MusicController* Music() {
  return MusicController::instance.get();
}

}  // namespace

// The quoted names are plain strings that the compiler does not check against the members.
// Run-time state such as code and selectedLevel is not registered.
void GameplayController::Describe(FieldSet& f) {
  f.field("maxPanels", &GameplayController::maxPanels)
      .field("gamePanels", &GameplayController::gamePanels)
      .field("solutions", &GameplayController::solutions)
      .field("doorAnimator", &GameplayController::doorAnimator)
      .field("newinputPanel", &GameplayController::newinputPanel)
      .field("newInputCode", &GameplayController::newInputCode)
      .field("zoomPanel", &GameplayController::zoomPanel)
      .field("offlinePanel", &GameplayController::offlinePanel)
      .field("hintPopUpPanel", &GameplayController::hintPopUpPanel)
      .field("ratePanelPrefab", &GameplayController::ratePanelPrefab)
      .field("challengePanelPrefab", &GameplayController::challengePanelPrefab)
      .field("levelUpPanelPrefab", &GameplayController::levelUpPanelPrefab)
      .field("levelUpRewardPanelPrefab", &GameplayController::levelUpRewardPanelPrefab)
      .field("confettiPrefab", &GameplayController::confettiPrefab)
      .field("audioSource", &GameplayController::audioSource)
      .field("rightAnswer", &GameplayController::rightAnswer)
      .field("wrongAnswer", &GameplayController::wrongAnswer)
      .field("onDoorOpened", &GameplayController::onDoorOpened)
      .field("onArrival", &GameplayController::onArrival)
      .op("EnterCode", &GameplayController::EnterCode)
      .op("EnterDigits", &GameplayController::EnterDigits)
      .op("DeleteDigit", &GameplayController::DeleteDigit)
      .op("CloseCode", &GameplayController::CloseCode)
      .op("ShowOfflinePanel", &GameplayController::ShowOfflinePanel)
      .op("CloseOfflinePanel", &GameplayController::CloseOfflinePanel)
      .op("WatchAdForCoins", &GameplayController::WatchAdForCoins)
      .op("InstantiateLevelUpPanel", &GameplayController::InstantiateLevelUpPanel)
      .op("InstantiateLevelUpRewardPanel", &GameplayController::InstantiateLevelUpRewardPanel)
      .op("InstantiateChallengePanel", &GameplayController::InstantiateChallengePanel)
      .op("OpenNextLevel", &GameplayController::OpenNextLevel);
}

void GameplayController::Awake() {
  ClaimSceneInstance(instance, this);
  // The static maxLevel is refreshed from the preferences, with 0 when nothing is stored.
  maxLevel = engine().services().prefs().GetInt(keys::kMaxLevel, 0);
}

void GameplayController::Start() {
  currentScene = engine().activeScene().name();
  // "Gameplay" has 8 letters, so "Gameplay3" leaves "3". The min keeps substr from throwing on a
  // shorter scene name, which leaves no digits and ends in the error below.
  const std::string_view digits =
      std::string_view(currentScene).substr(std::min<std::size_t>(8, currentScene.size()));
  if (std::from_chars(digits.data(), digits.data() + digits.size(), currentSceneIndex).ec !=
      std::errc{}) {
    spdlog::error("scene '{}' is not named Gameplay<number>", currentScene);
    // No scene index worked out from a non-negative level equals -1, so the lookup below sends the
    // player to a properly numbered scene or to the menu.
    currentSceneIndex = -1;
  }
  // An index without an entry in the level order has no panel to show. Returning here also keeps
  // the last played level in the preferences as it was.
  if (!RandomLevel::randomLevelOrder.contains(SelectLevel::selectedLevel)) {
    SceneLoader::Go(engine(), kLevelMenu);
    return;
  }
  // This call also sets selectedLevel, which is stored as the last played level further down, so
  // it has to come first.
  if (FindIndexOfLevelInScene() == Where::kHere) ShowPanel(scenePanelNumber, true);
  wrongCodeCounter_ = 0;
  if (newinputPanel) lockPadAnim = newinputPanel->GetComponent<Animator>();
  // When no record can be read, currentLevel becomes an empty record and the door can still be
  // played.
  currentLevel = LevelReader::Instance(engine())->ReadLevel().value_or(LevelRecord{});
  engine().services().prefs().SetInt(keys::kLastPlayedLevel, selectedLevel);
  if (AdManager* ads = AdManager::Instance.get()) ads->ShowBanner();
  if (SceneLoader::TakeArrival()) onArrival.Invoke(engine());
}

void GameplayController::Update() {
  Input& input = engine().services().input();
  TypeKeyboardDigits();
  if (input.GetBackKeyDown()) SceneLoader::Go(engine(), kLevelMenu);
}

// The keyboard's digits press the keypad's keys while it is open, as a finger would.
void GameplayController::TypeKeyboardDigits() {
  const auto& typed = engine().services().input().digitsTyped();
  // Digits typed while the keypad is closed are dropped, not kept for when it opens.
  if (typed.empty() || !newinputPanel || !newinputPanel->activeInHierarchy()) return;
  EventSystem& events = engine().services().events();
  for (const int digit : typed) {
    GameObject* key = newinputPanel->FindDeep(std::to_string(digit), true);
    if (!key) continue;
    // EnterDigits takes its digit from the name of the selected object, so the key must be
    // selected before the call.
    events.SetSelected(key);
    EnterDigits();
  }
}

// Turns the player-facing index into a level, a scene and a panel. Anything but kHere means a
// scene change has been requested and scenePanelNumber still has its old value.
GameplayController::Where GameplayController::FindIndexOfLevelInScene() {
  const auto entry = RandomLevel::randomLevelOrder.find(SelectLevel::selectedLevel);
  if (entry == RandomLevel::randomLevelOrder.end()) {
    SceneLoader::Go(engine(), kLevelMenu);
    return Where::kLevelMenu;
  }
  selectedLevel = entry->second;
  // Level 30 gives scene 30 / 12 = 2 and panel 30 % 12 = 6.
  const int sceneIndex = selectedLevel / kPanelsPerScene;
  if (sceneIndex != currentSceneIndex) {
    // maxPanels is compared with a scene index, not a panel count: with the default 19, scene 19
    // is still allowed and level 240, in scene 20, leads to the menu.
    if (sceneIndex > maxPanels) {
      SceneLoader::Go(engine(), kLevelMenu);
      return Where::kLevelMenu;
    }
    SceneLoader::Go(engine(), "Gameplay" + std::to_string(sceneIndex));
    return Where::kOtherScene;
  }
  scenePanelNumber = selectedLevel % kPanelsPerScene;
  // The first two levels teach the keypad alone; the hint bar comes after them.
  if (selectedLevel > 1) {
    if (PausePanelController* pause = PausePanelController::instance.get()) pause->ShowHintBar();
  }
  return Where::kHere;
}

void GameplayController::EnterCode() {
  if (MusicController* m = Music()) m->PlaySoundButtonClick();
  if (!newinputPanel) return;
  newinputPanel->SetActive(true);
  lockPadAnim = newinputPanel->GetComponent<Animator>();
  PlayKeypad("TestClose");
}

// Appends the name of the selected object to the code. With "12" shown and key "7" selected the
// text becomes "127". A further "4" makes "1274", which has the full four characters and starts
// the delayed check.
void GameplayController::EnterDigits() {
  if (MusicController* m = Music()) m->PlaySoundButtonClick();
  // The text on display takes precedence over the code member, which is used alone when the scene
  // has no text object.
  code = newInputCode ? newInputCode->text : code;
  if (code.size() <= kCodeLength - 1) {
    if (const GameObject* tapped = engine().services().events().currentSelected()) {
      code += tapped->name();
    }
  }
  if (newInputCode) newInputCode->text = code;
  if (code.size() == kCodeLength) StartCoroutine(CheckCodeAfterDelay());
  PlayKeypad("Idle");
}

void GameplayController::DeleteDigit() {
  if (newInputCode) code = newInputCode->text;
  // Calling pop_back on an empty string is undefined, so deleting with nothing entered must stop
  // here.
  if (!code.empty()) code.pop_back();
  if (newInputCode) newInputCode->text = code;
}

void GameplayController::CloseCode() {
  if (newinputPanel) newinputPanel->SetActive(false);
}

void GameplayController::ShowOfflinePanel() {
  if (offlinePanel) offlinePanel->SetActive(true);
}

void GameplayController::CloseOfflinePanel() {
  if (offlinePanel) offlinePanel->SetActive(false);
}

void GameplayController::WatchAdForCoins() {
  if (AdManager* ads = AdManager::Instance.get()) ads->ShowRewarded();
}

// The code is compared as it stands when the wait ends, not as it was at the fourth key press.
Routine GameplayController::CheckCodeAfterDelay() {
  co_await WaitForSeconds{kCheckDelay};
  CheckIfCodeCorrect();
}

void GameplayController::CheckIfCodeCorrect() {
  // Once a code has been accepted, a check still pending from an earlier key press must not start
  // the door sequence a second time.
  if (!codeIncorrect) return;
  const std::string typed = newInputCode ? newInputCode->text : code;
  // A panel number beyond the solutions list counts as a wrong code instead of reading past its
  // end. A negative number becomes a huge one in the cast and fails the same test.
  const bool right = static_cast<std::size_t>(scenePanelNumber) < solutions.size() &&
                     typed == solutions[static_cast<std::size_t>(scenePanelNumber)];
  // The entry is emptied whether it was right or wrong, so the next attempt starts from nothing.
  code.clear();
  if (newInputCode) newInputCode->text.clear();
  if (right) {
    wrongCodeCounter_ = 0;
    // Cleared before the sequence starts, because NextLevel also reads this flag to tell a solved
    // door from one still waiting.
    codeIncorrect = false;
    StartCoroutine(CorrectAnsOpenLevels());
    return;
  }
  ++wrongCodeCounter_;
  PlayKeypad("Shake");
  PlayControllerSound(wrongAnswer);
  // The threshold is one, so a single wrong code is enough to bring up the hint pop-up, and the
  // count then starts over.
  if (wrongCodeCounter_ == 1) {
    wrongCodeCounter_ = 0;
    ShowPopUp(takeHintPopUpInstantiated, hintPopUpPanel, {0, 0, 0}, Again::kActivate);
  }
}

// Runs the accepted door in timed steps: the door opens after 0.5 s, the hand-over follows 1 s
// later, and NextLevel waits another 0.8 s before it changes the panel.
Routine GameplayController::CorrectAnsOpenLevels() {
  PlayKeypad("TestOpen");
  PlayControllerSound(rightAnswer);
  co_await WaitForSeconds{kDoorDelay};

  if (newinputPanel) newinputPanel->SetActive(false);
  const auto panel = static_cast<std::size_t>(scenePanelNumber);
  // The door list may be shorter than the panel list or have gaps; such a door plays no animation
  // but the sequence goes on.
  if (panel < doorAnimator.size() && doorAnimator[panel]) doorAnimator[panel]->Play("test");
  if (MusicController* m = Music()) m->PlayDoorOpenSound();
  if (GameObject* confetti = Place(confettiPrefab, {0, 0, 0})) confetti->SetActive(true);
  if (MusicController* m = Music()) m->PlayClapSound();
  co_await WaitForSeconds{kHandOverDelay};

  if (newinputPanel) newinputPanel->SetActive(false);
  if (zoomPanel) zoomPanel->SetActive(false);
  // Kept because selectedLevel is raised below, while the rewards, rating and ad checks need the
  // index of the door just opened.
  const int solved = SelectLevel::selectedLevel;
  ProfileManager* profile = ProfileManager::Instance.get();
  bool betweenDoors = false;  // no challenge panel of its own comes after this door
  bool checkRatingAndAds = false;
  // Indices 0 to 3 have no challenge, rating or ad step. This delayed call comes on top of the
  // direct one below; if that one has already shown the next door, the later run finds it waiting
  // and returns.
  if (solved < kFirstChallengedLevel) {
    Invoke([this] { OpenNextLevel(); }, kFirstLevelsNextDelay);
  } else if (profile && profile->isChallenged) {
    profile->rewardLevelsCompleted = SaturatingAdd(profile->rewardLevelsCompleted, 1);
    checkRatingAndAds = true;
    RewardController* rewards = RewardController::instance.get();
    if (rewards) rewards->CheckForRewards(solved);
    betweenDoors = !rewards || !rewards->ChallengeRewardPanelUp();
  } else {
    InstantiateChallengePanel();
    if (profile) {
      profile->isChallenged = true;
      profile->rewardLevelsCompleted = SaturatingAdd(profile->rewardLevelsCompleted, 1);
    }
  }
  // Must happen before NextLevel finishes its wait, since it looks up the level to open from this
  // index.
  SelectLevel::selectedLevel += 1;
  OpenNextLevel();
  // Replaying an old door changes nothing here. With maxLevel 9, solving index 9 stores and posts
  // 10, while solving index 3 gives 4 and is ignored.
  if (SelectLevel::selectedLevel > maxLevel) {
    maxLevel = SelectLevel::selectedLevel;
    engine().services().prefs().SetInt(keys::kMaxLevel, maxLevel);
    if (LeaderboardController* board = LeaderboardController::instance.get()) {
      board->PostScore(maxLevel);
    }
  }
  // After the move on, so that what comes up reads the next level as the one
  // the player goes to; the rating prompt, when one is due, comes over it.
  if (betweenDoors) onDoorOpened.Invoke(engine());
  if (checkRatingAndAds) StartCoroutine(ShowInterstitialCheck(solved));
}

// Shows the rating prompt or, failing that, considers an interstitial. A door that is due the
// prompt returns early, so it neither shows an ad nor raises the ad count.
Routine GameplayController::ShowInterstitialCheck(int solvedLevel) {
  PrefsStore& prefs = engine().services().prefs();
  if (prefs.GetInt(keys::kAppRated, 0) != 1) {
    for (const int level : kRateLevels) {
      if (level != solvedLevel) continue;
      if (GameObject* prompt = Place(ratePanelPrefab, {0, 0, 0})) prompt->SetActive(true);
      co_return;
    }
  }
  const int adCount = prefs.GetInt(keys::kAdCount, 1);
  if (solvedLevel <= kLastLevelWithoutInterstitial) co_return;
  // Without the ad manager (a scene started on its own) no interstitial is ever
  // due, and the count grows as it would between ads.
  AdManager* ads = AdManager::Instance.get();
  // An ad is due when the manager says so or when the stored count has reached its limit. With a
  // limit of 3 and nothing stored, two doors raise the count from 1 to 3 and the next one
  // qualifies.
  if (ads && (ads->IsInterstitialReadyToShow() || adCount >= ads->AD_SHOW_LEVEL())) {
    if (ads->isInterstitialAvailable()) {
      co_await WaitForSeconds{kLoadedInterstitialWait};
    } else {
      ads->RequestInterstitial();
      co_await WaitForSeconds{kRequestedInterstitialWait};
    }
    // The manager is fetched again because it may have gone away during the wait.
    if (AdManager* still = AdManager::Instance.get()) still->ShowInterstitial();
  } else {
    prefs.SetInt(keys::kAdCount, SaturatingAdd(adCount, 1));
  }
}

// Returns at once; the move happens later in NextLevel. Panels may call this as well as the door
// sequence, so NextLevel has to cope with repeated and late runs.
void GameplayController::OpenNextLevel() {
  StartCoroutine(NextLevel());
}

Routine GameplayController::NextLevel() {
  // The conditions below are tested after the wait, so they see the state at that moment and not
  // at the time of the call.
  co_await WaitForSeconds{kNextLevelDelay};
  const auto entry = RandomLevel::randomLevelOrder.find(SelectLevel::selectedLevel);
  // A run asked for by a panel left late, once the code of the level on screen has
  // been accepted, would make that level unsolved again: it could be opened twice
  // and the next door skipped. Its completion sequence opens the next level itself.
  const bool shownAndSolved = !codeIncorrect && entry != RandomLevel::randomLevelOrder.end() &&
                              entry->second == selectedLevel;
  if (shownAndSolved) co_return;
  // Nothing to move on to: the door on screen is the one to play (a panel shown
  // on arrival was dismissed). Showing it again would count a level that was not.
  const bool waitingHere = codeIncorrect && entry != RandomLevel::randomLevelOrder.end() &&
                           entry->second == selectedLevel && PanelShown(scenePanelNumber);
  if (waitingHere) co_return;
  // A panel between doors stays over the next door of this scene until the
  // player leaves it, but a scene change would take it away unread (and end
  // what it shows); the panel opens the next level itself when dismissed.
  const bool leavesScene = entry == RandomLevel::randomLevelOrder.end() ||
                           entry->second / kPanelsPerScene != currentSceneIndex;
  // If level 24 follows in scene 1, then 24 / 12 = 2 and the scene must change, so an open panel
  // holds the move back. Level 23 stays in scene 1 and goes ahead.
  if (leavesScene && PanelAwaitsPlayer()) co_return;
  // The old panel is hidden first, because FindIndexOfLevelInScene overwrites scenePanelNumber.
  ShowPanel(scenePanelNumber, false);
  AnalyticsController* analytics = AnalyticsController::instance.get();
  // This event carries the mapped level, while the started event below carries the player-facing
  // index plus one.
  if (analytics && entry != RandomLevel::randomLevelOrder.end()) {
    analytics->AnalyticsLevelUp(entry->second);
  }
  const Where where = FindIndexOfLevelInScene();
  if (where == Where::kHere) {
    ShowPanel(scenePanelNumber, true);
    // Lets the new door accept a code. When another scene is loading the flag is left alone, so a
    // solved door takes no further code meanwhile.
    codeIncorrect = true;
  }
  if (analytics && where != Where::kLevelMenu) {
    analytics->AnalyticsLevelStarted(SelectLevel::selectedLevel + 1);
  }
}

bool GameplayController::PanelShown(int panel) const {
  const auto i = static_cast<std::size_t>(panel);
  return i < gamePanels.size() && gamePanels[i] && gamePanels[i]->activeSelf();
}

// NextLevel asks this before leaving the scene. The hint pop-up and the rating prompt are not
// among the panels that hold it back.
bool GameplayController::PanelAwaitsPlayer() const {
  for (const Ref<GameObject>& made :
       {challengePanelInstantiated, levelUpPanelInstantiated, levelUpRewardPanelInstantiated}) {
    if (made && made->activeInHierarchy()) return true;
  }
  const RewardController* rewards = RewardController::instance.get();
  return rewards && rewards->ChallengeRewardPanelUp();
}

void GameplayController::InstantiateChallengePanel() {
  ShowPopUp(challengePanelInstantiated, challengePanelPrefab, {0, 780, 0}, Again::kShow);
}

void GameplayController::InstantiateLevelUpPanel() {
  ShowPopUp(levelUpPanelInstantiated, levelUpPanelPrefab, {0, 0, 0}, Again::kShow);
}

void GameplayController::InstantiateLevelUpRewardPanel() {
  ShowPopUp(levelUpRewardPanelInstantiated, levelUpRewardPanelPrefab, {0, 0, 0},
            Again::kActivateAndShow);
}

// A panel is made once per scene and comes back after that.
void GameplayController::ShowPopUp(Ref<GameObject>& made, const TemplateRef& prefab, Vec3 at,
                                   Again again) {
  // An existing panel is reused according to the Again value: kActivate just switches it on, kShow
  // just calls the pop-up's show, and kActivateAndShow does both in that order.
  if (GameObject* panel = made.get()) {
    if (again != Again::kShow) panel->SetActive(true);
    PopUp* pop = panel->GetComponent<PopUp>();
    if (pop && again != Again::kActivate) pop->show();
    return;
  }
  GameObject* panel = Place(prefab, at);
  if (!panel) return;
  panel->SetActive(true);
  // Remembered only after it was placed, so a failed attempt leaves the reference empty and the
  // next call tries again.
  made = panel;
}

// Puts a copy of the template under the scene's canvas. Returns null after logging when either is
// missing, so callers must test the result.
GameObject* GameplayController::Place(const TemplateRef& prefab, Vec3 at) {
  GameObject* canvas = SceneCanvas();
  if (!prefab || !canvas) {
    spdlog::error("'{}' cannot be shown: {}", prefab.name, canvas ? "no template" : "no canvas");
    return nullptr;
  }
  GameObject* obj = engine().Instantiate(*prefab.prefab, canvas);
  obj->SetLocalPosition(at);
  return obj;
}

GameObject* GameplayController::SceneCanvas() const {
  // The qualifier is needed: inside the class, the plain name finds this member, which takes no
  // arguments.
  return zv::SceneCanvas(engine());
}

void GameplayController::PlayKeypad(const char* state) {
  if (lockPadAnim) lockPadAnim->Play(state);
}

void GameplayController::PlayControllerSound(const SoundRef& clip) {
  // Sound needs a stored value of exactly 1; with nothing stored the default 0 keeps these clips
  // silent.
  if (!audioSource || engine().services().prefs().GetInt(keys::kPlaySound, 0) != 1) return;
  audioSource->PlayOneShot(clip);
}

void GameplayController::ShowPanel(int panel, bool active) {
  // Indices out of range, including negative ones turned huge by the cast, and empty entries are
  // ignored.
  const auto i = static_cast<std::size_t>(panel);
  if (i < gamePanels.size() && gamePanels[i]) gamePanels[i]->SetActive(active);
}

}  // namespace zv
