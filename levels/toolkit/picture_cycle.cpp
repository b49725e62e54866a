/*
 * Moves an image through a list of pictures, finding its place by the picture it shows now, so no
 * index is stored anywhere. The pair version steps one tile that way, then reads both tiles to
 * decide whether they are solved.
 */
#include "levels/toolkit/picture_cycle.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void CyclePicture(Image& image, const std::vector<PictureRef>& images) {
  const auto at = std::find(images.begin(), images.end(), image.picture);
  if (at == images.end()) return;
  const auto i = static_cast<std::size_t>(at - images.begin());
  // With four entries, index 1 leads to 2, while 2 and 3 both satisfy i + 2 >= 4 and lead to the
  // first.
  image.picture = i + 2 >= images.size() ? images.front() : images[i + 1];
}

namespace {

bool Shows(const GameObject& tile, const char* picture) {
  const auto* image = tile.GetComponent<Image>();
  return image && image->picture.name == picture;
}

}  // namespace

bool CyclePairTile(GameObject& tapped, const std::vector<PictureRef>& images, const char* first,
                   const char* second) {
  auto* image = tapped.GetComponent<Image>();
  if (!image) throw MissingReference("'" + tapped.Path() + "' has no picture to change");
  CyclePicture(*image, images);

  // The pair is read off the tiles' common parent, whichever of the two moved.
  GameObject* pair = tapped.parent();
  if (!pair) throw MissingReference("'" + tapped.Path() + "' has no neighbour tile");
  GameObject& a = kit::Child(*pair, 0);
  GameObject& b = kit::Child(*pair, 1);
  // The order counts: child 0 must show `first` and child 1 `second`. A tile without an image
  // counts as no match.
  if (!Shows(a, first) || !Shows(b, second)) return false;
  kit::Disable(a);
  kit::Disable(b);
  return true;
}

}  // namespace zv
