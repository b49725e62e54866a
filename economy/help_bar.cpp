/*
 * Moves the help panel in and out at the screen's edge and passes hint and answer requests to the
 * menu bar. show() works as a toggle: a second call while the bar is out calls hide(). hide()
 * starts SlideIn(), which, despite its name, takes the panel out of view after a short wait.
 * sliding_ remembers that pending routine so that a new show() or hide() can cancel it.
 */
#include "economy/help_bar.hpp"

#include "economy/menu_bar_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_runner.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/ui/click_sound.hpp"

namespace zv {

Ref<HelpBar> HelpBar::instance;

void HelpBar::Describe(FieldSet& f) {
  f.field("helpBtn", &HelpBar::helpBtn)
      .field("helpPanel", &HelpBar::helpPanel)
      .field("animationTime", &HelpBar::animationTime)
      .field("buttonTime", &HelpBar::buttonTime)
      .field("helpPanelEaseIn", &HelpBar::helpPanelEaseIn)
      .field("helpPanelEaseOut", &HelpBar::helpPanelEaseOut)
      .field("helpButtonEaseIn", &HelpBar::helpButtonEaseIn)
      .field("hintAmount", &HelpBar::hintAmount)
      .field("answerAmount", &HelpBar::answerAmount)
      .field("animRef", &HelpBar::animRef)
      .field("attentionState", &HelpBar::attentionState)
      .op("show", &HelpBar::show)
      .op("hide", &HelpBar::hide)
      .op("showHint", &HelpBar::showHint)
      .op("showAnswer", &HelpBar::showAnswer)
      .op("OnAttentionAnimationComplete", &HelpBar::OnAttentionAnimationComplete);
}

void HelpBar::Awake() {
  instance = this;
  // Brings the panel to its hidden place at the start, by the same delayed slide as later on.
  hide();
}

void HelpBar::show() {
  PlayButtonClick();
  PrefsStore& prefs = engine().services().prefs();
  const int level = SelectLevel::selectedLevel;
  // A stored 1 means the level's hint is bought and hides its price tag; a missing key reads as 0
  // and shows it. The answer's tag works alike, and both are refreshed even when this call closes
  // the bar.
  if (hintAmount) hintAmount->SetActive(prefs.GetInt(keys::HintOpenLevel(level), 0) != 1);
  if (answerAmount) answerAmount->SetActive(prefs.GetInt(keys::AnswerOpenLevel(level), 0) != 1);
  if (helpBarShown) {
    hide();
    return;
  }
  helpBarShown = true;
  // A slide back still waiting would undo this one.
  StopCoroutine(sliding_);
  if (!helpPanel) return;
  TweenRunner& tweens = engine().services().tweens();
  // An earlier move still running would pull the panel the other way.
  tweens.Kill(helpPanel.get());
  MoveAnchored(tweens, *helpPanel, {kShownX, helpPanel->anchoredPosition().y}, animationTime)
      .SetEase(helpPanelEaseIn);
}

void HelpBar::hide() {
  helpBarShown = false;
  // Leaves at most one slide waiting, however often hide() is called.
  StopCoroutine(sliding_);
  sliding_ = StartCoroutine(SlideIn());
}

Routine HelpBar::SlideIn() {
  // buttonTime is this wait, 0.1 seconds by default; the button's own movement below lasts
  // kButtonTime, 0.4 seconds.
  co_await WaitForSeconds{buttonTime};
  TweenRunner& tweens = engine().services().tweens();
  if (helpPanel) {
    tweens.Kill(helpPanel.get());
    // The target depends on the panel's width: a width of 200 gives -(200 + 30) = -230.
    const float away = -(helpPanel->rectSize().x + kHiddenMargin);
    MoveAnchored(tweens, *helpPanel, {away, helpPanel->anchoredPosition().y}, animationTime)
        .SetEase(helpPanelEaseOut);
  }
  if (helpBtn) {
    MoveAnchored(tweens, *helpBtn, {0, helpBtn->anchoredPosition().y}, kButtonTime)
        .SetEase(helpButtonEaseIn);
  }
}

// The bar closes whatever comes of the request; price and purchase are left to the menu bar.
void HelpBar::showHint() {
  PlayButtonClick();
  if (MenuBarScript* menu = MenuBarScript::instance.get()) menu->ShowHint();
  hide();
}

void HelpBar::showAnswer() {
  PlayButtonClick();
  if (MenuBarScript* menu = MenuBarScript::instance.get()) menu->ShowAnswer();
  hide();
}

// Each completed attention animation leads to one more play after a pause of five seconds, so it
// repeats for as long as its completion is reported here.
void HelpBar::OnAttentionAnimationComplete() {
  StartCoroutine(AttentionAgain());
}

Routine HelpBar::AttentionAgain() {
  co_await WaitForSeconds{kAttentionPause};
  if (animRef) animRef->Play(attentionState);
}

}  // namespace zv
