/*
 * Plays named animator states in answer to taps and swaps the buttons that belong to them. Most
 * handlers are independent and keep no state; ZoomMobile remembers its direction in clicked, and
 * GridCheck keeps its progress in buttonCounter between taps. The references and the operations
 * are bound by name in Describe, and the toolkit helpers do the playing, showing and hiding.
 */
#include "levels/anims/level_animations.hpp"

#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void LevelAnimations::Describe(FieldSet& f) {
  f.field("letterAnim", &LevelAnimations::letterAnim)
      .field("slidePanelAnim", &LevelAnimations::slidePanelAnim)
      .field("mobileAnim", &LevelAnimations::mobileAnim)
      .field("cardsAnim", &LevelAnimations::cardsAnim)
      .field("pinkSheetAnim", &LevelAnimations::pinkSheetAnim)
      .field("creamSheetAnim", &LevelAnimations::creamSheetAnim)
      .field("blueSheetAnim", &LevelAnimations::blueSheetAnim)
      .field("bulbAnim", &LevelAnimations::bulbAnim)
      .field("blinkTimes", &LevelAnimations::blinkTimes)
      .field("onButton", &LevelAnimations::onButton)
      .field("offButton", &LevelAnimations::offButton)
      .field("buttonGrid", &LevelAnimations::buttonGrid)
      .field("closeCardsButton", &LevelAnimations::closeCardsButton)
      .field("closeSheetsButton", &LevelAnimations::closeSheetsButton)
      .op("OpenLetter", &LevelAnimations::OpenLetter)
      .op("CloseLetter", &LevelAnimations::CloseLetter)
      .op("SlidePanel", &LevelAnimations::SlidePanel)
      .op("SlideIdle", &LevelAnimations::SlideIdle)
      .op("ZoomMobile", &LevelAnimations::ZoomMobile)
      .op("OpenCards", &LevelAnimations::OpenCards)
      .op("CloseCards", &LevelAnimations::CloseCards)
      .op("OpenPinkSheet", &LevelAnimations::OpenPinkSheet)
      .op("OpenCreamSheet", &LevelAnimations::OpenCreamSheet)
      .op("OpenBlueSheet", &LevelAnimations::OpenBlueSheet)
      .op("CloseSheets", &LevelAnimations::CloseSheets)
      .op("Blink", &LevelAnimations::Blink)
      .op("GridCheck", &LevelAnimations::GridCheck);
}

void LevelAnimations::Start() {
  // The first tap on the phone therefore zooms in.
  clicked = false;
}

void LevelAnimations::OpenLetter() {
  kit::PlayState(letterAnim, "LetterIn");
}
void LevelAnimations::CloseLetter() {
  kit::PlayState(letterAnim, "LetterOut");
}
void LevelAnimations::SlidePanel() {
  kit::PlayState(slidePanelAnim, "SlideLeft");
}
void LevelAnimations::SlideIdle() {
  kit::PlayState(slidePanelAnim, "Idle");
}

void LevelAnimations::ZoomMobile() {
  // The flag is read before it is flipped: the taps play ZoomMobile, ZoomMobileOut, ZoomMobile and
  // so on.
  kit::PlayState(mobileAnim, clicked ? "ZoomMobileOut" : "ZoomMobile");
  clicked = !clicked;
}

void LevelAnimations::OpenCards() {
  kit::PlayState(cardsAnim, "cardZoom");
  kit::Show(closeCardsButton);
}

void LevelAnimations::CloseCards() {
  kit::Hide(closeCardsButton);
  kit::PlayState(cardsAnim, "cardZoomOut");
}

void LevelAnimations::OpenPinkSheet() {
  kit::PlayState(pinkSheetAnim, "FadeIn");
  // The three sheets share one close button, so whichever is opened brings up the same control.
  kit::Show(closeSheetsButton);
}

void LevelAnimations::OpenCreamSheet() {
  kit::PlayState(creamSheetAnim, "FadeIn");
  kit::Show(closeSheetsButton);
}

void LevelAnimations::OpenBlueSheet() {
  kit::PlayState(blueSheetAnim, "FadeIn");
  kit::Show(closeSheetsButton);
}

void LevelAnimations::CloseSheets() {
  kit::Hide(closeSheetsButton);
  // Which sheet is open is not recorded, so all three are told to fade out.
  kit::PlayState(pinkSheetAnim, "FadeOut");
  kit::PlayState(creamSheetAnim, "FadeOut");
  kit::PlayState(blueSheetAnim, "FadeOut");
}

void LevelAnimations::Blink() {
  // The routine gets both buttons as well as the bulbs; the swap below is done in this same call,
  // so the on button is already hidden when Blink returns.
  StartCoroutine(kit::BlinkInTurn(bulbAnim, blinkTimes, onButton, offButton));
  kit::Hide(onButton);
  kit::Show(offButton);
}

void LevelAnimations::GridCheck() {
  // The tapped button's number comes from the control itself, so one operation serves the whole
  // grid.
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  if (n == buttonCounter) {
    // Numbers start at 1 and entries at 0: button 3 marks entry 2. An entry beyond the list makes
    // at() throw.
    kit::Show(kit::Child(buttonGrid.at(static_cast<std::size_t>(n - 1)), 0));
    ++buttonCounter;
    // Taps 1, 2, 3, 4 in turn reach this with n = 4. The counter is then 5, so a later tap on 1 to
    // 4 takes the reset path below.
    if (n == kGridOrderLength) {
      for (const Ref<GameObject>& button : buttonGrid) {
        kit::Hide(kit::Child(button, 0));
        kit::Show(kit::Child(button, 1));
      }
    }
    return;
  }
  // A wrong tap clears the marks and is not itself counted: after 1, 2, 1 the grid expects 1
  // again.
  for (const Ref<GameObject>& button : buttonGrid) kit::Hide(kit::Child(button, 0));
  buttonCounter = 1;
}

}  // namespace zv
