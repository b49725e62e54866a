/*
 * Plays the main menu's entrance and passes the play button on to the menu. Awake records where
 * the buttons stand, Start moves the footer and buttons off screen, and after a delay show slides
 * them in. The recorded positions must be taken before Start overwrites them.
 */
#include "shell/main_menu/main_screen_anim.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_runner.hpp"
#include "shell/main_menu/select_option.hpp"

namespace zv {

void MainScreenAnim::Describe(FieldSet& f) {
  f.field("Logo", &MainScreenAnim::Logo)
      .field("LogoAnimTime", &MainScreenAnim::LogoAnimTime)
      .field("LogoEase", &MainScreenAnim::LogoEase)
      .field("Buttons", &MainScreenAnim::Buttons)
      .field("ButtonsTime", &MainScreenAnim::ButtonsTime)
      .field("ButtonsEase", &MainScreenAnim::ButtonsEase)
      .field("footer", &MainScreenAnim::footer)
      .field("footerTime", &MainScreenAnim::footerTime)
      .field("footerEase", &MainScreenAnim::footerEase)
      .op("show", &MainScreenAnim::show)
      .op("hide", &MainScreenAnim::hide)
      .op("SelectPlay", &MainScreenAnim::SelectPlay)
      .op("play", &MainScreenAnim::play);
}

void MainScreenAnim::Awake() {
  ButtonsPos.clear();
  // An empty slot still gets an entry, so ButtonsPos keeps the same indexes as Buttons.
  for (const auto& button : Buttons)
    ButtonsPos.push_back(button ? button->anchoredPosition() : Vec2{});
}

void MainScreenAnim::Start() {
  // Shifted left by its own width: a footer 400 wide starts at x = -400.
  if (footer) footer->SetAnchoredPosition({-footer->rectSize().x, 0});
  for (const auto& button : Buttons) {
    if (button) button->SetAnchoredPosition({0, kBelowScreen});
  }
  Invoke([this] { show(); }, kShowDelay);
}

void MainScreenAnim::show() {
  if (footer) {
    MoveAnchored(engine().services().tweens(), *footer, {0, 0}, footerTime).SetEase(footerEase);
  }
  StartCoroutine(RiseButtons());
}

// With the default times, button i starts 0.3 + 0.2 * i seconds after show, so the third starts at
// 0.7. Only the recorded y is used; x becomes 0. An empty slot still takes its gap.
Routine MainScreenAnim::RiseButtons() {
  co_await WaitForSeconds{LogoAnimTime};
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    if (GameObject* button = Buttons[i].get()) {
      MoveAnchored(engine().services().tweens(), *button, {0, ButtonsPos[i].y}, ButtonsTime)
          .SetEase(ButtonsEase);
    }
    co_await WaitForSeconds{kButtonGap};
  }
}

// The game starts kPlayDelay later, through play.
void MainScreenAnim::SelectPlay() {
  hide();
  Invoke([this] { play(); }, kPlayDelay);
}

void MainScreenAnim::play() {
  // Without a menu instance the call does nothing.
  if (SelectOption* menu = SelectOption::instance.get()) menu->PlayGame();
}

}  // namespace zv
