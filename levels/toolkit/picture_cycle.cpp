#include "levels/toolkit/picture_cycle.hpp"

#include <algorithm>

#include "engine/ui/graphic.hpp"

namespace zv {

void CyclePicture(Image& image, const std::vector<PictureRef>& images) {
  const auto at = std::find(images.begin(), images.end(), image.picture);
  if (at == images.end()) return;
  const auto i = static_cast<std::size_t>(at - images.begin());
  image.picture = i + 2 >= images.size() ? images.front() : images[i + 1];
}

}  // namespace zv
