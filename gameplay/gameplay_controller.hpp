#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/binding.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"
#include "gameplay/level_record.hpp"

namespace zv {

// The level screen of a gameplay scene: shows the panel of the level being
// played, runs the keypad, checks the code and, once the door opens, hands over
// to the panels between levels and opens the next one.
class GameplayController : public Component {
 public:
  static Ref<GameplayController> instance;
  static inline int maxLevel = 0;

  static constexpr float kCheckDelay = 0.5f;
  static constexpr float kDoorDelay = 0.5f;
  static constexpr float kHandOverDelay = 1.0f;
  static constexpr float kFirstLevelsNextDelay = 0.5f;
  static constexpr float kNextLevelDelay = 0.8f;
  static constexpr int kFirstChallengedLevel = 4;

  // Scene data.
  int maxPanels = 19;
  std::vector<Ref<GameObject>> gamePanels;
  std::vector<std::string> solutions;
  std::vector<Ref<Animator>> doorAnimator;
  Ref<GameObject> newinputPanel;
  Ref<Text> newInputCode;
  Ref<GameObject> zoomPanel;
  Ref<GameObject> offlinePanel;
  TemplateRef hintPopUpPanel, ratePanelPrefab, challengePanelPrefab, levelUpPanelPrefab,
      levelUpRewardPanelPrefab, confettiPrefab;
  // Scene data: what stands between doors. `onDoorOpened` runs when a door has
  // opened and no challenge panel of its own follows; `onArrival` when the scene
  // starts without the player having come through the door before it (from the
  // intro, a menu or the level menu).
  Binding onDoorOpened, onArrival;
  Ref<AudioSource> audioSource;
  SoundRef rightAnswer, wrongAnswer;

  // Run-time state.
  std::string currentScene;
  int currentSceneIndex = 0;
  int selectedLevel = 0;  // the played level, not the player-facing index
  int scenePanelNumber = 0;
  std::string code;
  bool codeIncorrect = true;
  LevelRecord currentLevel;
  Ref<Animator> lockPadAnim;
  Ref<GameObject> takeHintPopUpInstantiated, levelUpPanelInstantiated,
      levelUpRewardPanelInstantiated, challengePanelInstantiated;

  int wrongCodeCounter() const { return wrongCodeCounter_; }
  void setWrongCodeCounter(int n) { wrongCodeCounter_ = n; }

  static void Describe(FieldSet& f);
  void Awake() override;
  void Start() override;
  void Update() override;

  void EnterCode();
  void EnterDigits();
  void DeleteDigit();
  void CloseCode();
  void ShowOfflinePanel();
  void CloseOfflinePanel();
  void WatchAdForCoins();
  void InstantiateLevelUpPanel();
  void InstantiateLevelUpRewardPanel();
  void InstantiateChallengePanel();
  void OpenNextLevel();
  const LevelRecord& GetCurrentLevel() const { return currentLevel; }

  // The object of the scene's first canvas, under which panels are placed.
  GameObject* SceneCanvas() const;

 private:
  enum class Where { kHere, kOtherScene, kLevelMenu };
  Where FindIndexOfLevelInScene();
  Routine CheckCodeAfterDelay();
  void CheckIfCodeCorrect();
  Routine CorrectAnsOpenLevels();
  Routine ShowInterstitialCheck(int solvedLevel);
  Routine NextLevel();
  // The challenge announcement or its reward is on screen for the player to leave.
  bool PanelAwaitsPlayer() const;
  bool PanelShown(int panel) const;
  void PlayKeypad(const char* state);
  void PlayControllerSound(const SoundRef& clip);
  void ShowPanel(int panel, bool active);
  // How a panel made earlier in the scene comes back.
  enum class Again { kActivate, kShow, kActivateAndShow };
  void ShowPopUp(Ref<GameObject>& made, const TemplateRef& prefab, Vec3 at, Again again);
  GameObject* Place(const TemplateRef& prefab, Vec3 at);
  void TypeKeyboardDigits();

  int wrongCodeCounter_ = 0;
};

}  // namespace zv
