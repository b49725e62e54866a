#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/pixels.hpp"

namespace zv {

// PNG bytes of straight-alpha pixels: RGBA, or RGB with the alpha dropped.
// Nullopt (logged) when zlib fails or the size is unreasonable.
std::optional<std::vector<std::uint8_t>> EncodePng(const Pixels& pixels, bool withAlpha);

}  // namespace zv
