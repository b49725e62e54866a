#include "assets/doors/198/level_198.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level198::Describe(FieldSet& f) {
  f.field("boxes", &Level198::boxes)
      .field("paper", &Level198::paper)
      .field("Openpaper", &Level198::Openpaper)
      .op("OpenLid", &Level198::OpenLid)
      .op("Open", &Level198::Open);
}

void Level198::OpenLid() {
  if (Complete()) return;
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  if (n == order1[static_cast<std::size_t>(buttonCounter)]) {
    ++buttonCounter;
    kit::PlayState(kit::AnimatorOf(*boxes.at(static_cast<std::size_t>(n - 1))), "LidOpen");
    // Only the last box counts the paper's moment: an earlier box's wait would
    // otherwise end sooner after the last one.
    if (Complete()) StartCoroutine(ShowPaper());
    return;
  }
  buttonCounter = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    StartCoroutine(CloseLid(boxes[i], static_cast<int>(i) + 1));
}

void Level198::Open() {
  kit::PlayState(Openpaper, "Open");
}

bool Level198::OpenInThisTry(int box) const {
  for (int k = 0; k < buttonCounter && k < static_cast<int>(order1.size()); ++k)
    if (order1[static_cast<std::size_t>(k)] == box) return true;
  return false;
}

Routine Level198::ShowPaper() {
  co_await WaitForSeconds{kPaperSeconds};
  kit::Show(paper);
}

Routine Level198::CloseLid(Ref<GameObject> box, int number) {
  co_await WaitForSeconds{kCloseSeconds};
  // A curtain opened rightly while the others were still closing belongs to
  // the new try and stays open, so the boxes never disagree with the count.
  if (OpenInThisTry(number)) co_return;
  Animator& lid = kit::AnimatorOf(*box);
  if (kit::PlayingClip(lid) != kResting) kit::PlayState(lid, "LidClose");
}

}  // namespace zv
