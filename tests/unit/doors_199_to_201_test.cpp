/*
 * Plays door 199's bills and door 201's revolves through taps, then drives Level201 alone on a
 * board built in code. The revolve tests read LevelNew201's left and right lists, which hold the
 * pieces slot by slot; two slots belong to both, so a turn of one ring changes the other list too.
 * The gauge tests select a button and call ButtonPressed, then look at the slider, the tappedOrder
 * record and the door button. Both puzzles can be matched more than once, which is checked by
 * hiding the reward and coming round again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/201/level_201.hpp"
#include "assets/doors/201/level_new_201.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/door_panel.hpp"

// The theatre's billboard and double revolve on their real panels, and the
// revolve door's other script, the gauge board, on a small panel of its own.
namespace zv {
namespace {

class TheatreDoors : public test::DoorPanel {
 protected:
  // Turns a ring into the numbers its pieces are named by, in slot order. std::stoi throws on a
  // name that does not start with a number, so the ring may hold numbered pieces only.
  std::vector<int> Numbers(const std::vector<Ref<GameObject>>& ring) {
    std::vector<int> out;
    for (const Ref<GameObject>& piece : ring) out.push_back(std::stoi(piece->name()));
    return out;
  }
};

TEST_F(TheatreDoors, ATornBillGoesClearButKeepsItsColourAndBaresOnlyTheBillBeneath) {
  OpenDoor(199);
  // Both colours are copies, so the tap cannot change before while it clears the image's alpha.
  const Color before = Get<Image>("Bills/2").color;
  Tap("Bills/2");
  const Color after = Get<Image>("Bills/2").color;
  EXPECT_EQ(after.a, 0.0f);
  EXPECT_EQ(after.r, before.r);
  EXPECT_EQ(after.g, before.g);
  EXPECT_EQ(after.b, before.b);
  EXPECT_TRUE(Shown("Bills/2/Old"));
  EXPECT_FALSE(Shown("Bills/1/Old"));
  EXPECT_FALSE(Shown("Bills/3/Old"));
  // A bill already torn stays torn.
  Tap("Bills/2");
  EXPECT_TRUE(Shown("Bills/2/Old"));
  EXPECT_EQ(Get<Image>("Bills/2").color.a, 0.0f);
}

TEST_F(TheatreDoors, FourLeftTurnsBringTheLeftRevolveBackWithTheSharedPiecesInPlace) {
  OpenDoor(201);
  // A reference, so each later call of Numbers sees the rings as they are after the turns; left,
  // right and places are copies of the start.
  auto& rings = Get<LevelNew201>();
  const std::vector<int> left = Numbers(rings.left), right = Numbers(rings.right);
  std::vector<Vec3> places;
  for (const Ref<GameObject>& p : rings.left) places.push_back(p->position());
  Tap("Anticlock");
  EXPECT_EQ(Numbers(rings.left), (std::vector<int>{left[1], left[2], left[3], left[0]}));
  // The right revolve's shared slots name their new occupants.
  EXPECT_EQ(Numbers(rings.right)[2], Numbers(rings.left)[3]);
  // The shared slots are crossed: right slot 2 is left slot 3, and right slot 3 is left slot 2.
  // The solved rings show it too, with 5 and 2 ending the left list and 2 after 5 ending the
  // right.
  EXPECT_EQ(Numbers(rings.right)[3], Numbers(rings.left)[2]);
  EXPECT_EQ(rings.left[0]->position().y, places[0].y) << "a piece takes its new slot's place";
  Tap("Anticlock", 3);
  EXPECT_EQ(Numbers(rings.left), left);
  EXPECT_EQ(Numbers(rings.right), right);
  for (std::size_t k = 0; k < places.size(); ++k) {
    EXPECT_EQ(rings.left[k]->position().x, places[k].x) << "slot " << k;
    EXPECT_EQ(rings.left[k]->position().y, places[k].y) << "slot " << k;
  }
  EXPECT_FALSE(Shown("Cloth"));
}

TEST_F(TheatreDoors, TheClothComesDownOnlyWithEverySlotSetAndAgainOnALaterMatch) {
  OpenDoor(201);
  Tap("Clock");
  Tap("Anticlock", 2);
  EXPECT_FALSE(Shown("Cloth")) << "one turn short";
  Tap("Clock");
  EXPECT_TRUE(Shown("Cloth"));
  EXPECT_EQ(Numbers(Get<LevelNew201>().left), (std::vector<int>{4, 1, 2, 5}));
  EXPECT_EQ(Numbers(Get<LevelNew201>().right), (std::vector<int>{3, 6, 5, 2}));
  // The cloth is already showing, so it is hidden by hand; otherwise the last check would pass
  // without a new match.
  At("Cloth").SetActive(false);
  Tap("Clock", 4);
  EXPECT_TRUE(Shown("Cloth"));
}

// The gauge board: four sliders 0-9, each stepped by a numbered button.
class GaugeBoard : public test::DoorPanel {
 protected:
  // Opens the door first, because the board hangs under its panel. The sliders and buttons are
  // made in the same order, so index i means the same gauge in sliders, buttons_ and tappedOrder.
  // The door button starts hidden so that a test can see the script show it.
  void SetUp() override {
    OpenDoor(201);
    Engine& e = *engine_;
    GameObject* board = e.CreateObject("Gauges", panel_);
    script_ = board->AddComponent<Level201>();
    for (int i = 0; i < Level201::kSliders; ++i) {
      Slider* s = e.CreateObject("Gauge" + std::to_string(i), board)->AddComponent<Slider>();
      s->maxValue = 9;
      s->wholeNumbers = true;
      script_->sliders.emplace_back(s);
      buttons_.push_back(e.CreateObject(std::to_string(i), board));
    }
    script_->planks = Ref<Animator>(e.CreateObject("Plank", board)->AddComponent<Animator>());
    doorButton_ = e.CreateObject("DoorButton", board);
    doorButton_->SetActive(false);
    script_->doorButton = Ref<GameObject>(doorButton_);
  }
  void Press(int i, int times = 1) {
    // ButtonPressed takes no argument: the selected object tells the script which gauge to step,
    // so the selection must come before the call. One selection serves all the repeats.
    engine_->services().events().SetSelected(buttons_[static_cast<std::size_t>(i)]);
    for (int k = 0; k < times; ++k) script_->ButtonPressed();
  }

  Level201* script_ = nullptr;
  std::vector<GameObject*> buttons_;
  GameObject* doorButton_ = nullptr;
};

TEST_F(GaugeBoard, TheTenthStepComesRoundToNoughtAndTheSettingShowsTheDoorButton) {
  // The gauge runs from 0 to 9, so nine taps reach 9 and the tenth gives 0, in the slider and in
  // the record alike.
  Press(2, 10);
  EXPECT_EQ(script_->sliders[2]->value, 0.0f);
  EXPECT_EQ(script_->tappedOrder[2], 0);
  Press(0);
  Press(1);
  Press(2, 2);
  EXPECT_FALSE(doorButton_->activeSelf());
  Press(3, 5);
  EXPECT_TRUE(doorButton_->activeSelf());
  // Past the setting and round again: a later match shows it again.
  doorButton_->SetActive(false);
  // Ten taps are one full round: from 5 up to 9, over to 0 and on to 5, which completes 1, 1, 2, 5
  // again.
  Press(3, 10);
  EXPECT_TRUE(doorButton_->activeSelf());
}

TEST_F(GaugeBoard, AGaugeCountsOnlyFromItsOwnFirstTap) {
  // Set by hand, a gauge is not yet in the record.
  script_->sliders[0]->SetValue(1);
  Press(1);
  Press(2, 2);
  Press(3, 5);
  // The sliders now read 1, 1, 2, 5, yet the button stays hidden, because the match is made on
  // tappedOrder, where gauge 0 still stands at 0.
  EXPECT_FALSE(doorButton_->activeSelf());
  EXPECT_EQ(script_->tappedOrder[0], 0);
  Press(0);  // 1 -> 2
  // The record takes the slider's new value instead of counting taps: one tap makes it 2, not 1,
  // and 2 is past the setting.
  EXPECT_EQ(script_->tappedOrder[0], 2);
  EXPECT_FALSE(doorButton_->activeSelf());
}

}  // namespace
}  // namespace zv
