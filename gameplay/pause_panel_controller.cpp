/*
 * Builds the level screen's overlays in Awake and keeps references to them, which the tap handlers
 * then show, hide or animate. Handlers that need an overlay whose reference is empty make it on
 * demand, so a failed or skipped creation is tried again at the next tap. Scene changes go through
 * SceneLoader, and the leaderboard is reached through its own static instance.
 */
#include "gameplay/pause_panel_controller.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/singleton.hpp"
#include "gameplay/scene_canvas.hpp"
#include "services/leaderboard_controller.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/scene_flow/game_helper.hpp"
#include "shell/scene_flow/scene_loader.hpp"

namespace zv {

Ref<PausePanelController> PausePanelController::instance;

namespace {

constexpr const char* kComeInAgain = "menuBarAnim";

void PlayComeIn(GameObject& bar) {
  // A bar without an Animator is left as it is.
  if (Animator* anim = bar.GetComponent<Animator>()) anim->Play(kComeInAgain);
}

// Accepts nullptr so that the result of PlaceOnSceneCanvas can be passed straight in, failed
// placement included.
PopUp* PopUpOf(GameObject* obj) {
  return obj ? obj->GetComponent<PopUp>() : nullptr;
}

}  // namespace

void PausePanelController::Describe(FieldSet& f) {
  // The quoted names are the keys for the fields and operations, so renaming a member in C++ does
  // not require changing its string.
  f.field("topPanelPrefab", &PausePanelController::topPanelPrefab)
      .field("menuBarPrefab", &PausePanelController::menuBarPrefab)
      .field("hintBarPrefab", &PausePanelController::hintBarPrefab)
      .field("gameIntroPrefab", &PausePanelController::gameIntroPrefab)
      .op("ShowHintBar", &PausePanelController::ShowHintBar)
      .op("HideHintBar", &PausePanelController::HideHintBar)
      .op("ShowGameIntro", &PausePanelController::ShowGameIntro)
      .op("OpenHelpBar", &PausePanelController::OpenHelpBar)
      .op("OpenMenuBar", &PausePanelController::OpenMenuBar)
      .op("GoToMainMenu", &PausePanelController::GoToMainMenu)
      .op("GoToLevelMenu", &PausePanelController::GoToLevelMenu)
      .op("PlayGame", &PausePanelController::PlayGame)
      .op("ShowLeaderboard", &PausePanelController::ShowLeaderboard);
}

// On creation rather than at the first frame: the level screen asks for the
// hint bar when it starts, and the bars must be there by then. Each scene's
// controller makes its own bars; they last as long as the scene.
void PausePanelController::Awake() {
  ClaimSceneInstance(instance, this);
  Engine& e = engine();
  // Without a canvas or a template the coin bar is skipped silently, unlike the bars below, whose
  // helper logs an error.
  if (GameObject* canvas = SceneCanvas(e); canvas && topPanelPrefab) {
    // The coin bar keeps the placement its template gives it.
    topPanelInstantiated = e.Instantiate(*topPanelPrefab.prefab, canvas);
    topPanelInstantiated->SetActive(true);
  }
  menuBarInstantiated = PlaceOnSceneCanvas(e, menuBarPrefab, {0, 0, 0});
  hintBarInstantiated = PopUpOf(PlaceOnSceneCanvas(e, hintBarPrefab, {0, 0, 0}));
  // The pop-up is hidden apart from its object's active flag, which the next line sets: on later
  // levels the object is active while the pop-up itself starts hidden.
  if (hintBarInstantiated) hintBarInstantiated->hide();
  // Levels count from zero here: 0 and 1 leave the bar inactive, 2 is the first to activate it.
  SetHintBarActive(SelectLevel::selectedLevel > kLastLevelWithoutHintBar);
}

void PausePanelController::ShowHintBar() {
  SetHintBarActive(true);
}

void PausePanelController::HideHintBar() {
  SetHintBarActive(false);
}

void PausePanelController::SetHintBarActive(bool active) {
  // Does nothing when the hint bar could not be made, so the show and hide calls need no check of
  // their own.
  if (hintBarInstantiated) hintBarInstantiated->gameObject().SetActive(active);
}

void PausePanelController::ShowGameIntro() {
  // The intro is made once and reused; only a later call has to show it explicitly.
  if (gameIntroInstantiated) {
    gameIntroInstantiated->show();
    return;
  }
  // A new game intro brings itself in.
  gameIntroInstantiated = PopUpOf(PlaceOnSceneCanvas(engine(), gameIntroPrefab, {0, 0, 0}));
}

void PausePanelController::OpenHelpBar() {
  if (!hintBarInstantiated) {
    // The late copy uses GameHelper's template, not this controller's hintBarPrefab. With no
    // helper an empty reference is passed on, and the placement fails with a log line.
    const GameHelper* helper = GameHelper::Instance.get();
    hintBarInstantiated = PopUpOf(
        PlaceOnSceneCanvas(engine(), helper ? helper->hintBarPrefab : TemplateRef{}, {0, 0, 0}));
  }
  if (hintBarInstantiated) hintBarInstantiated->show();
}

void PausePanelController::OpenMenuBar() {
  if (!menuBarInstantiated)
    menuBarInstantiated = PlaceOnSceneCanvas(engine(), menuBarPrefab, {0, 0, 0});
  // Replays the entry animation on a new bar and an existing one alike.
  if (menuBarInstantiated) PlayComeIn(*menuBarInstantiated);
}

void PausePanelController::GoToMainMenu() {
  SceneLoader::Go(engine(), "Main Menu");
}

void PausePanelController::GoToLevelMenu() {
  SceneLoader::Go(engine(), "Level Menu");
}

void PausePanelController::PlayGame() {
  SceneLoader::Go(engine(), "Gameplay");
}

void PausePanelController::ShowLeaderboard() {
  // With no leaderboard controller the tap has no effect.
  if (LeaderboardController* board = LeaderboardController::instance.get())
    board->OpenLeaderBoardsScore();
}

}  // namespace zv
