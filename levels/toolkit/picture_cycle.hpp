#pragma once

#include <vector>

#include "engine/core/asset_refs.hpp"

namespace zv {

class GameObject;
class Image;

// One tap of a picture cycler: entry i becomes entry i + 1, and the last two
// entries both lead back to the first, so the last one is only ever a starting
// picture. A picture that is not in the list is left as it is.
void CyclePicture(Image& image, const std::vector<PictureRef>& images);

// One tap on a tile of a pair, children 0 and 1 of one parent: the tapped tile
// shows its next picture. True once the pair shows `first` and `second`, and
// both tiles are then locked.
bool CyclePairTile(GameObject& tapped, const std::vector<PictureRef>& images, const char* first,
                   const char* second);

}  // namespace zv
