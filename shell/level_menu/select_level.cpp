/*
 * Drives the level menu from building the grid to loading a scene. Awake has AddLevelItem make the
 * cells, then locks or opens each by saved progress and highlights the furthest one reached. Start
 * scrolls by cell name, so it needs the cells that Awake had built. LevelUnit and LevelsPanel
 * write the static selectedLevel and then call selectLevel, which turns it into a scene name.
 */
#include "shell/level_menu/select_level.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_space.hpp"
#include "shell/level_menu/add_level_item.hpp"
#include "shell/level_menu/level_unit.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/ui/click_sound.hpp"

namespace zv {

// LevelUnit reaches the menu through this reference and tests it for null first.
Ref<SelectLevel> SelectLevel::instance;

namespace {

// Searches depth first and returns the first match, or null. The root's own name is not tested.
GameObject* FindByName(GameObject& root, const std::string& name) {
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
    if (GameObject* found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

// Canvas coordinates make objects under different parents comparable, which ScrollTo relies on.
Vec2 CanvasCentre(const GameObject& obj) {
  Vec2 min, size;
  obj.LocalRect(min, size);
  return CanvasMatrix(obj).Apply(min + size * 0.5f);
}

}  // namespace

void SelectLevel::Describe(FieldSet& f) {
  f.field("addScript", &SelectLevel::addScript)
      .field("scrollRect", &SelectLevel::scrollRect)
      .field("contentPanel", &SelectLevel::contentPanel)
      .field("settingsPanel", &SelectLevel::settingsPanel)
      .op("selectLevel", &SelectLevel::selectLevel)
      .op("BackToMainMenu", &SelectLevel::BackToMainMenu)
      .op("OpenSettings", &SelectLevel::OpenSettings);
}

void SelectLevel::Awake() {
  PrefsStore& prefs = engine().services().prefs();
  maxLevel = prefs.GetInt(keys::kMaxLevel);
  instance = this;
  if (addScript) listUnit = addScript->Build();
  isSelected = false;
  // Without a stored value the limit is the game's own level count.
  const int levelsSet = prefs.GetInt(keys::kMaxLevelsSet, keys::kLevelCount);
  for (std::size_t k = 0; k < listUnit.size(); ++k) {
    LevelUnit* unit = listUnit[k].get();
    if (!unit) continue;
    const int level = static_cast<int>(k);
    if (level > maxLevel) {
      unit->SetLock();
      // The tap button is on the cell itself, the parent of the unit's object.
      if (Button* button = unit->gameObject().parent()->GetComponent<Button>()) {
        button->interactable = false;
      }
    } else {
      unit->SetOpen(maxLevel);
    }
    // Runs after the lock test and overrides it for the look. With the default limit these are the
    // cells with index -1, which appear open with the coming-soon label, though their parent
    // Button stays disabled if it was locked above.
    if (level >= levelsSet) unit->SetOpen(maxLevel);
  }
  // The sign is tested before the cast, since a negative value would turn into a huge index.
  // Progress beyond the last cell highlights nothing.
  if (maxLevel >= 0 && static_cast<std::size_t>(maxLevel) < listUnit.size()) {
    if (LevelUnit* unit = listUnit[static_cast<std::size_t>(maxLevel)].get()) Highlight(*unit);
  }
}

void SelectLevel::Highlight(LevelUnit& unit) {
  if (unit.unlockDoor) {
    if (Graphic* door = unit.unlockDoor->GetComponent<Graphic>()) door->color = Color::White();
  }
  if (unit.numberText) unit.numberText->color = Color::White();
  if (Graphic* cell = unit.gameObject().parent()->GetComponent<Graphic>()) cell->color = kHighlight;
}

// "Last Played Level" holds the played level (0-based) while cells carry 1-based
// numbers, so this lands on the cell after the last one played.
void SelectLevel::Start() {
  const int last = engine().services().prefs().GetInt(keys::kLastPlayedLevel);
  GameObject* root = contentPanel ? contentPanel.get() : &gameObject();
  objToScroll = FindByName(*root, std::to_string(last));
  // Cell names start at 1, so a stored 0 matches no cell and the content stays where it is.
  if (objToScroll) ScrollTo(*objToScroll);
}

// Brings the target to the middle of the view; the scroll view then keeps the
// content inside its edges.
void SelectLevel::ScrollTo(const GameObject& target) {
  if (!scrollRect || !contentPanel) return;
  const GameObject* view =
      scrollRect->viewport ? scrollRect->viewport.get() : &scrollRect->gameObject();
  // The offset leads from the target to the middle of the view: a target 900 below it moves the
  // content up by 900. Only y is applied, so the columns stay in place.
  const Vec2 by = CanvasCentre(*view) - CanvasCentre(target);
  contentPanel->SetAnchoredPosition(contentPanel->anchoredPosition() + Vec2{0, by.y});
}

void SelectLevel::Update() {
  if (engine().services().input().GetBackKeyDown()) BackToMainMenu();
}

void SelectLevel::selectLevel() {
  PlayButtonClick();
  // Progress is read afresh from the preferences, and a level beyond it loads nothing, though the
  // click has already sounded.
  if (engine().services().prefs().GetInt(keys::kMaxLevel) < selectedLevel) return;
  // Twelve levels share a scene: levels 0 to 11 load "Gameplay0", and level 25 loads "Gameplay2".
  SceneLoader::Go(engine(), "Gameplay" + std::to_string(selectedLevel / 12));
}

void SelectLevel::BackToMainMenu() {
  PlayButtonClick();
  SceneLoader::Go(engine(), "Main Menu");
}

void SelectLevel::OpenSettings() {
  PlayButtonClick();
  if (settingsPanel) settingsPanel->SetActive(true);
}

}  // namespace zv
