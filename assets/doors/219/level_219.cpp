#include "assets/doors/219/level_219.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

Image& ImageOf(GameObject& obj) {
  Image* image = obj.GetComponent<Image>();
  if (!image) throw MissingReference("'" + obj.Path() + "' shows no half");
  return *image;
}

// The two marks of a button: its own child 0 and child 0 of its pinned half.
void SetMarks(GameObject& button, bool shown) {
  kit::SetShown(kit::Child(button, 0), shown);
  kit::SetShown(kit::Child(kit::Child(button, 1), 0), shown);
}

}  // namespace

void Level219::Describe(FieldSet& f) {
  f.field("images", &Level219::images)
      .field("buttons", &Level219::buttons)
      .field("text", &Level219::text)
      .op("changeSprite", &Level219::changeSprite)
      .op("checkMatch", &Level219::checkMatch);
}

// Picture names must be unique across all the game's pictures, so a half is
// named after its door and carries its number at the end.
int Level219::HalfNumber(const std::string& pictureName) {
  std::size_t start = pictureName.size();
  while (start > 0 && std::isdigit(static_cast<unsigned char>(pictureName[start - 1]))) --start;
  if (start == pictureName.size() || pictureName.size() - start > 4)
    throw kit::NotANumber("picture '" + pictureName + "' is not a numbered half");
  return std::stoi(pictureName.substr(start));
}

void Level219::changeSprite() {
  if (images.empty()) throw std::runtime_error("there are no halves to turn through");
  Image& image = ImageOf(kit::TappedControl(engine()));
  const auto at = std::find(images.begin(), images.end(), image.picture);
  // A half from outside the list starts the round like a blank one.
  if (at == images.end() || at + 1 == images.end()) {
    image.picture = images.front();
    return;
  }
  image.picture = *(at + 1);
}

void Level219::Update() {
  Check();
}

void Level219::Check() {
  const std::size_t n = std::min<std::size_t>(kButtons, buttons.size());
  for (std::size_t i = 0; i < n; ++i) SetMarks(*buttons[i], correctPieces[i] != kNone);
  for (std::size_t i = 0; i < n; ++i) {
    GameObject& button = *buttons[i];
    const int a = HalfNumber(ImageOf(button).picture.name);
    const int b = HalfNumber(ImageOf(kit::Child(button, 1)).picture.name);
    if (a + b != kWhole) {
      correctPieces[i] = kNone;
      continue;
    }
    const int m = std::min(a, b);
    correctpos = m;
    bool heldElsewhere = false;
    for (std::size_t j = 0; j < kButtons; ++j)
      if (j != i && correctPieces[j] == m) heldElsewhere = true;
    // A button that has turned onto a pair another one holds does not hold a
    // pair at all: keeping the entry of its earlier pair would count that
    // pair as held when nobody shows it any more.
    correctPieces[i] = heldElsewhere ? kNone : m;
  }
  if (n == kButtons &&
      std::none_of(correctPieces.begin(), correctPieces.end(), [](int c) { return c == kNone; }))
    text->text = kCode;
}

void Level219::checkMatch() {
  pos.fill(false);
  for (const Ref<GameObject>& ref : buttons) {
    GameObject& button = *ref;
    const int a = HalfNumber(ImageOf(button).picture.name);
    const int b = HalfNumber(ImageOf(kit::Child(button, 1)).picture.name);
    if (a + b != kWhole) {
      SetMarks(button, false);
      continue;
    }
    const int m = std::min(a, b);
    if (m < 0 || m >= kButtons) throw std::out_of_range("pair value outside the eight places");
    if (pos[static_cast<std::size_t>(m)]) continue;
    SetMarks(button, true);
    pos[static_cast<std::size_t>(m)] = true;
  }
  if (std::all_of(pos.begin(), pos.end(), [](bool p) { return p; })) text->text = kCode;
}

}  // namespace zv
