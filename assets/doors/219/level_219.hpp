#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Eight torn postcards: each button shows a left half (stepped through
// `images` by taps) and holds its pinned right half as child 1. Halves are
// numbered by the figures that end their picture names and belong together
// when the two add up to 16; the smaller is the pair's value. Every frame the
// halves are checked: a button whose pair no other button holds keeps that
// pair and both halves wear their marks (child 0 of each), and with eight
// different pairs held the keeper's card writes the code.
class Level219 : public Component {
 public:
  static constexpr int kButtons = 8;
  static constexpr int kWhole = 16;
  static constexpr int kNone = 100;
  static constexpr const char* kCode = "3056";

  std::vector<PictureRef> images;
  std::vector<Ref<GameObject>> buttons;
  std::array<bool, kButtons> pos{};
  int correctpos = 0;
  std::array<int, kButtons> correctPieces = {kNone, kNone, kNone, kNone,
                                             kNone, kNone, kNone, kNone};
  Ref<Text> text;

  static void Describe(FieldSet& f);

  void Update() override;
  void changeSprite();
  void checkMatch();

  // The number a half's picture name ends in ("d219_12" is 12).
  static int HalfNumber(const std::string& pictureName);

 private:
  void Check();
};

}  // namespace zv
