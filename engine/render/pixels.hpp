#pragma once

#include <cstdint>
#include <vector>

namespace zv {

// A rasterised image, row by row from the top, no padding between rows.
//
// Each element is one pixel as a native-endian 32-bit value 0xAARRGGBB, which is
// exactly what an SDL texture of SDL_PIXELFORMAT_ARGB8888 expects (pitch = width * 4).
// Alpha is straight (not premultiplied), so the texture wants SDL_BLENDMODE_BLEND.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgba;

  std::uint32_t At(int x, int y) const { return rgba[static_cast<std::size_t>(y) * width + x]; }
  std::size_t Bytes() const { return rgba.size() * sizeof(std::uint32_t); }
};

inline std::uint8_t AlphaOf(std::uint32_t argb) {
  return static_cast<std::uint8_t>(argb >> 24);
}

}  // namespace zv
