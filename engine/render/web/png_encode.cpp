/*
 * Builds a complete PNG in memory. EncodePng checks the size, has Rows flatten the pixels into
 * filtered scanlines, deflates them in one call, then writes the signature followed by the IHDR,
 * IDAT and IEND chunks. That order matters, because a decoder needs the header first and the end
 * marker last.
 */
#include "engine/render/web/png_encode.hpp"

#include <spdlog/spdlog.h>
#include <zlib.h>

#include <array>
#include <string_view>

namespace zv {
namespace {

// At this limit RGBA rows total 16384 x 65537 = 1,073,758,208 bytes, which still fits a 32-bit
// size.
constexpr int kMaxSide = 16384;

// PNG integers are big-endian, so 0x01020304 goes out as 1, 2, 3, 4.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, std::string_view type,
           const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written: the checksum covers type and data but not the length.
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const auto crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

// Each row with filter byte 0 ("none") in front: screens of flat colour
// compress well enough without the per-row filter search.
std::vector<std::uint8_t> Rows(const Pixels& pixels, bool withAlpha) {
  const int channels = withAlpha ? 4 : 3;
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(pixels.height) * (1 + pixels.width * channels));
  for (int y = 0; y < pixels.height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint32_t p = pixels.At(x, y);
      // Pixels are packed as ARGB while PNG wants R, G, B, A, so alpha comes from the top byte
      // last.
      raw.push_back(static_cast<std::uint8_t>(p >> 16));
      raw.push_back(static_cast<std::uint8_t>(p >> 8));
      raw.push_back(static_cast<std::uint8_t>(p));
      if (withAlpha) raw.push_back(static_cast<std::uint8_t>(p >> 24));
    }
  }
  return raw;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const Pixels& pixels, bool withAlpha) {
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > kMaxSide ||
      pixels.height > kMaxSide) {
    spdlog::warn("png: refusing to encode {}x{}", pixels.width, pixels.height);
    return std::nullopt;
  }
  const std::vector<std::uint8_t> raw = Rows(pixels, withAlpha);
  // Worst-case size; compress2 replaces it with the bytes really written, and the resize below
  // drops the unused tail.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
      Z_OK) {
    spdlog::warn("png: zlib could not compress {}x{}", pixels.width, pixels.height);
    return std::nullopt;
  }
  packed.resize(packedSize);

  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(pixels.width));
  PutU32(header, static_cast<std::uint32_t>(pixels.height));
  // 8 bits a channel, colour type 6 (RGBA) or 2 (RGB), deflate, no interlace.
  for (std::uint8_t b :
       std::array<std::uint8_t, 5>{8, static_cast<std::uint8_t>(withAlpha ? 6 : 2), 0, 0, 0})
    header.push_back(b);

  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return out;
}

}  // namespace zv
