/*
 * Pairs each card animation with the close button's visibility. Closing hides the button first, so
 * it is already gone while the cards zoom out.
 */
#include "assets/doors/016/level_16.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level16::Describe(FieldSet& f) {
  f.field("cardsAnim", &Level16::cardsAnim)
      .field("closeCardsButton", &Level16::closeCardsButton)
      .op("OpenCards", &Level16::OpenCards)
      .op("CloseCards", &Level16::CloseCards);
}

void Level16::OpenCards() {
  kit::PlayState(cardsAnim, "cardZoom");
  kit::Show(closeCardsButton);
}

void Level16::CloseCards() {
  kit::Hide(closeCardsButton);
  kit::PlayState(cardsAnim, "cardZoomOut");
}

}  // namespace zv
