#pragma once

#include <filesystem>

namespace zv {

// In the browser pictures are drawn by the browser's own SVG rasteriser, which
// decodes a picture only asynchronously; drawing it at a size afterwards is
// immediate. So every SVG under `root` is decoded once, as the page starts,
// and nothing is drawn before PicturesDecoded.
void StartDecodingPictures(const std::filesystem::path& root);
bool PicturesDecoded();

}  // namespace zv
