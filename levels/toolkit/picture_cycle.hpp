#pragma once

#include <vector>

#include "engine/core/asset_refs.hpp"

namespace zv {

class Image;

// One tap of a picture cycler: entry i becomes entry i + 1, and the last two
// entries both lead back to the first, so the last one is only ever a starting
// picture. A picture that is not in the list is left as it is.
void CyclePicture(Image& image, const std::vector<PictureRef>& images);

}  // namespace zv
