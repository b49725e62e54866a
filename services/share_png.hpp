#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/pixels.hpp"

namespace zv {

// A frame as PNG bytes in 24-bit colour, alpha dropped: shared pictures are
// whole screens, opaque everywhere. Nullopt (logged) when encoding fails.
std::optional<std::vector<std::uint8_t>> EncodeOpaquePng(const Pixels& frame);

}  // namespace zv
