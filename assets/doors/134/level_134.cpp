/*
 * Only the panel numbered `panelCounter` reacts to taps, so the counter decides both which order
 * applies and which buttons work. `ButtonPressed` moves the counters at once, while wiping the
 * marks and turning the page run later as coroutines.
 */
#include "assets/doors/134/level_134.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

GameObject& Entry(const std::vector<Ref<GameObject>>& list, int k, const char* what) {
  // An index out of range and an empty reference both throw, so callers use the result without a
  // test.
  if (k < 0 || static_cast<std::size_t>(k) >= list.size() || !list[static_cast<std::size_t>(k)])
    throw MissingReference(std::string("Level134 has no ") + what + " " + std::to_string(k));
  return *list[static_cast<std::size_t>(k)];
}

}  // namespace

void Level134::Describe(FieldSet& f) {
  f.field("buttonPanels", &Level134::buttonPanels)
      .field("answerPanel", &Level134::answerPanel)
      .field("panels", &Level134::panels)
      .op("ButtonPressed", &Level134::ButtonPressed);
}

void Level134::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  if (!tapped.parent()) throw MissingReference("a Level134 button outside its panel");
  const int p = kit::NumberOf(*tapped.parent());
  const int last = static_cast<int>(kOrders.size()) - 1;
  // Buttons of a panel not yet (or no longer) in play are dead.
  if (panelCounter > last || p != panelCounter) return;
  // `buttonCounter` is 0 to 2 here, since reaching 3 sets it back to 0. On panel 0, taps 0, 2, 3
  // finish the panel.
  if (n == kOrders[static_cast<std::size_t>(p)][static_cast<std::size_t>(buttonCounter)]) {
    kit::Show(kit::Child(tapped, 0));
    ++buttonCounter;
  } else {
    buttonCounter = 0;
    // The panel number is handed over because `panelCounter` may have moved on when the wipe runs.
    StartCoroutine(WipeMarks(p));
  }
  if (buttonCounter != 3) return;
  kit::Show(Entry(answerPanel, panelCounter, "answer panel"));
  ++panelCounter;
  buttonCounter = 0;
  if (panelCounter == 2) StartCoroutine(TurnPage());
}

Routine Level134::WipeMarks(int panel) {
  co_await WaitForSeconds{kWipeSeconds};
  GameObject& buttons = Entry(buttonPanels, panel, "button panel");
  for (int b = 0; b < kButtonsPerPanel; ++b) kit::Hide(kit::Child(kit::Child(buttons, b), 0));
}

Routine Level134::TurnPage() {
  co_await WaitForSeconds{kPageOffSeconds};
  for (int k = 0; k < 4; ++k) kit::Hide(Entry(panels, k, "page panel"));
  // This wait follows the first, so the new page comes 2.5 seconds after the coroutine starts.
  co_await WaitForSeconds{kPageOnSeconds};
  for (int k = 4; k < 8; ++k) kit::Show(Entry(panels, k, "page panel"));
}

}  // namespace zv
