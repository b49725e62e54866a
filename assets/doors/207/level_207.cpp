/*
 * One counter drives the mixing: half of it is the stage, and its parity tells whether a pair is
 * being started or finished. A tap that does not fit goes to resetGame.
 */
#include "assets/doors/207/level_207.hpp"

#include <array>
#include <utility>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

constexpr std::array<std::pair<const char*, const char*>, Level207::kStages> kPairs = {
    {{"R", "B"}, {"B", "Y"}, {"R", "Y"}}};

bool InPair(const std::string& name, int stage) {
  const auto& [one, other] = kPairs[static_cast<std::size_t>(stage)];
  return name == one || name == other;
}

}  // namespace

void Level207::Describe(FieldSet& f) {
  f.field("pallete", &Level207::pallete)
      .field("board", &Level207::board)
      .field("code", &Level207::code)
      .op("buttonTapped", &Level207::buttonTapped)
      .op("resetGame", &Level207::resetGame);
}

void Level207::buttonTapped() {
  GameObject& pot = kit::TappedControl(engine());
  const std::string& name = pot.name();
  // A count of 3 means stage 1 with one colour tapped; at 6 the stage is 3 and taps do nothing.
  const int s = count / 2;
  if (s >= kStages) return;
  if (count % 2 == 0) {
    if (!InPair(name, s)) {
      // The rejected tap is spent: even if its colour fits the first pair, it does not start it.
      resetGame();
      return;
    }
    prev = name;
    ++count;
  } else {
    // The second colour must be the pair's other one: the same pot twice is no mix.
    if (!InPair(name, s) || name == prev) {
      resetGame();
      return;
    }
    GameObject* parent = pot.parent();
    if (!parent) throw MissingReference("'" + pot.Path() + "' stands on no palette");
    kit::Show(kit::Child(*parent, s));
    kit::Show(kit::Child(board, s));
    ++count;
    prev = "z";
  }
  if (count == 2 * kStages) kit::Show(code);
}

// prev can stay as it is, because the first colour of a pair overwrites it before it is compared.
void Level207::resetGame() {
  count = 0;
  for (int k = 0; k < kStages; ++k) {
    kit::Hide(kit::Child(pallete, k));
    kit::Hide(kit::Child(board, k));
  }
}

}  // namespace zv
