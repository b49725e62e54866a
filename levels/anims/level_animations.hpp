#pragma once

#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The animation doors: a letter, a sliding panel, a phone that zooms, cards,
// three coloured sheets, bulbs that blink out a count, and a four-tap order on
// a grid of numbered buttons. Each door uses the part it needs; the rest of the
// references stay empty.
class LevelAnimations : public Component {
 public:
  static constexpr int kGridOrderLength = 4;

  Ref<Animator> letterAnim;
  Ref<Animator> slidePanelAnim;
  Ref<Animator> mobileAnim;
  Ref<Animator> cardsAnim;
  Ref<Animator> pinkSheetAnim;
  Ref<Animator> creamSheetAnim;
  Ref<Animator> blueSheetAnim;
  std::vector<Ref<Animator>> bulbAnim;  // in blinking order
  std::vector<int> blinkTimes;          // entry i: how often bulb i blinks
  Ref<GameObject> onButton;
  Ref<GameObject> offButton;  // stands in for onButton while the bulbs blink
  // Entry n-1 is grid button n; child 0 marks a right tap, child 1 a solved grid.
  std::vector<Ref<GameObject>> buttonGrid;
  Ref<GameObject> closeCardsButton;
  Ref<GameObject> closeSheetsButton;

  int buttonCounter = 1;  // the grid button expected next
  bool clicked = false;   // the phone is zoomed in

  static void Describe(FieldSet& f);

  void Start() override;

  void OpenLetter();
  void CloseLetter();
  void SlidePanel();
  void SlideIdle();
  void ZoomMobile();
  void OpenCards();
  void CloseCards();
  void OpenPinkSheet();
  void OpenCreamSheet();
  void OpenBlueSheet();
  void CloseSheets();
  void Blink();
  void GridCheck();
};

}  // namespace zv
