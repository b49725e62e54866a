/*
 * Steps through a list of tip overlays, where closing one opens the next, with Tip as the checked
 * access that showing and hiding share.
 */
#include "gameplay/helper.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "gameplay/pause_panel_controller.hpp"
#include "shell/sound/music_controller.hpp"

namespace zv {

void Helper::Describe(FieldSet& f) {
  f.field("helperList", &Helper::helperList)
      .op("ActivateHelper", &Helper::ActivateHelper)
      .op("DeActivateHelper", &Helper::DeActivateHelper)
      .op("ShowHintBar", &Helper::ShowHintBar);
}

void Helper::Start() {
  // A scene without tips is allowed; calling ActivateHelper(0) on an empty list would throw.
  if (!helperList.empty()) ActivateHelper(0);
}

GameObject& Helper::Tip(int i) const {
  // The sign is tested before the cast. A bad index and an empty entry both end in
  // MissingReference.
  GameObject* tip = i >= 0 && static_cast<std::size_t>(i) < helperList.size()
                        ? helperList[static_cast<std::size_t>(i)].get()
                        : nullptr;
  if (!tip) throw MissingReference("the tutorial has no tip " + std::to_string(i));
  return *tip;
}

void Helper::ActivateHelper(int i) {
  Tip(i).SetActive(true);
}

void Helper::DeActivateHelper(int i) {
  if (MusicController* music = MusicController::instance.get()) music->PlaySoundButtonClick();
  Tip(i).SetActive(false);
  // With three tips, closing tip 1 shows tip 2, and closing tip 2 shows nothing more.
  if (static_cast<std::size_t>(i) + 1 < helperList.size()) ActivateHelper(i + 1);
}

void Helper::ShowHintBar() {
  if (PausePanelController* pause = PausePanelController::instance.get()) pause->ShowHintBar();
}

}  // namespace zv
