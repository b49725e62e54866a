/*
 * Shows one level cell as locked or open and plays its tap. SetLock and SetOpen switch the
 * pictures and rebuild the label. A tap passes the guards in OnPointerClick, then LevelClicked
 * starts ButtonClick, which stores the choice in SelectLevel's static fields, enlarges the cell,
 * asks the menu to load the level and shrinks the cell again.
 */
#include "shell/level_menu/level_unit.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/localization/localization_manager.hpp"

namespace zv {
namespace {

void SetShown(const Ref<GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

}  // namespace

void LevelUnit::Describe(FieldSet& f) {
  f.field("index", &LevelUnit::index)
      .field("numberText", &LevelUnit::numberText)
      .field("lockDoor", &LevelUnit::lockDoor)
      .field("lockImage", &LevelUnit::lockImage)
      .field("unlockDoor", &LevelUnit::unlockDoor)
      .field("scaleZoom", &LevelUnit::scaleZoom)
      .field("timeZoomOut", &LevelUnit::timeZoomOut)
      .field("timeZoomIn", &LevelUnit::timeZoomIn)
      .op("LevelClicked", &LevelUnit::LevelClicked);
}

void LevelUnit::SetLock() {
  locked_ = true;
  SetShown(lockDoor, true);
  SetShown(lockImage, true);
  SetShown(unlockDoor, false);
  ShowLabel();
}

// The progress argument is not used; being open does not depend on how far the player is past this
// level.
void LevelUnit::SetOpen(int) {
  locked_ = false;
  SetShown(lockDoor, false);
  SetShown(lockImage, false);
  SetShown(unlockDoor, true);
  ShowLabel();
}

// The label is made here rather than tagged, as it carries the cell's number.
void LevelUnit::ShowLabel() {
  if (!numberText) return;
  const LocalizationManager& texts = *LocalizationManager::Instance(engine());
  if (index == -1) {
    numberText->text = texts.GetLocalizedTextForTag("level_coming_soon").value_or(kComingSoon);
  } else {
    numberText->text = texts.GetLocalizedTextForTag("level_number").value_or("Level") + " " +
                       std::to_string(index);
  }
}

// The component sits on the cell's first child, so the zoom scales the parent to take the whole
// cell along.
GameObject& LevelUnit::Cell() const {
  GameObject* parent = gameObject().parent();
  return parent ? *parent : gameObject();
}

// A locked cell takes no taps: choosing it would only block the menu until the
// player left it.
void LevelUnit::OnPointerClick(const PointerEvent&) {
  if (running || SelectLevel::isSelected || locked_) return;
  LevelClicked();
}

void LevelUnit::LevelClicked() {
  // A cell with index -1 has no level to choose, and returning here keeps isSelected from being
  // set.
  if (index == -1) return;
  StartCoroutine(ButtonClick());
}

Routine LevelUnit::ButtonClick() {
  // Set before the first wait, so that taps on other cells are ignored during the zoom.
  // SelectLevel::Awake clears it again.
  SelectLevel::isSelected = true;
  // The label counts from 1 and selectedLevel from 0, so the cell labelled 5 selects 4.
  SelectLevel::selectedLevel = index - 1;
  running = true;
  const Vec3 one{1, 1, 1};
  // Unscaled time lets the zoom run even when game time is slowed or stopped. The division is
  // reached only when t < timeZoomOut, so a duration of zero skips the loop instead of dividing by
  // zero.
  for (float t = 0; t < timeZoomOut; t += engine().clock().unscaledDeltaTime()) {
    Cell().SetLocalScale(Lerp(one, scaleZoom, std::clamp(t / timeZoomOut, 0.0f, 1.0f)));
    co_await NextFrame{};
  }
  if (SelectLevel* menu = SelectLevel::instance.get()) menu->selectLevel();
  for (float t = 0; t < timeZoomIn; t += engine().clock().unscaledDeltaTime()) {
    Cell().SetLocalScale(Lerp(scaleZoom, one, std::clamp(t / timeZoomIn, 0.0f, 1.0f)));
    co_await NextFrame{};
  }
  // The loop stops short of the full way: with steps of 0.04 s over 0.1 s, its last scale is 1.04.
  // This sets exactly 1.
  Cell().SetLocalScale(one);
  running = false;
}

}  // namespace zv
