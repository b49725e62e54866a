/*
 * Packs a rasterised picture into a compact byte format and unpacks it again. Encoding writes a
 * fixed header followed by one zlib stream of the pixel words; decoding checks the header field by
 * field before it allocates or inflates anything. Both directions go through PutU32 and GetU32 for
 * header numbers, so the byte order and the field offsets have to stay in step between them.
 */
#include "engine/render/picture_raster.hpp"

#include <spdlog/spdlog.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace zv {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'Z', 'V', 'P', 'X'};
constexpr std::uint32_t kVersion = 1;
// Six four-byte fields: magic, version, two intrinsic sizes and two pixel sizes, at offsets 0, 4,
// 8, 12, 16 and 20.
constexpr std::size_t kHeaderBytes = 24;
// Far beyond any picture of ours: a larger header is damage, not a picture.
constexpr std::uint32_t kMaxSide = 8192;

// Lowest byte first: 0x01020304 is appended as 04 03 02 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t GetU32(const std::uint8_t* at) {
  // Each byte is widened before shifting; otherwise it would become a signed int, and a top byte
  // of 0x80 or more would shift into the sign bit.
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint32_t FloatBits(float f) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

float BitsFloat(std::uint32_t bits) {
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// The words as little-endian bytes, whatever this machine's order.
std::vector<std::uint8_t> WordBytes(const std::vector<std::uint32_t>& words) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(words.size() * 4);
  for (const std::uint32_t w : words) PutU32(bytes, w);
  return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePictureRaster(const PictureRaster& raster) {
  const Pixels& p = raster.pixels;
  const std::vector<std::uint8_t> raw = WordBytes(p.rgba);
  // This is zlib's worst case for the input, used as the buffer's capacity; compress2 then
  // overwrites it with the length really used, and the buffer is trimmed to that.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> out(kHeaderBytes + packedSize);
  if (compress2(out.data() + kHeaderBytes, &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    spdlog::warn("picture raster: zlib could not compress {}x{}", p.width, p.height);
    return std::nullopt;
  }
  out.resize(kHeaderBytes + packedSize);
  std::vector<std::uint8_t> header(kMagic.begin(), kMagic.end());
  PutU32(header, kVersion);
  PutU32(header, FloatBits(static_cast<float>(raster.intrinsic.width)));
  PutU32(header, FloatBits(static_cast<float>(raster.intrinsic.height)));
  PutU32(header, static_cast<std::uint32_t>(p.width));
  PutU32(header, static_cast<std::uint32_t>(p.height));
  std::copy(header.begin(), header.end(), out.begin());
  return out;
}

std::optional<PictureRaster> DecodePictureRaster(const std::vector<std::uint8_t>& bytes,
                                                 const std::string& label) {
  auto fail = [&](const char* why) {
    spdlog::warn("picture raster {}: {}", label, why);
    return std::nullopt;
  };
  // The length test comes first, so the header reads below stay within the buffer.
  if (bytes.size() < kHeaderBytes || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
    return fail("not a picture raster");
  if (GetU32(&bytes[4]) != kVersion) return fail("a version this build does not read");
  const float iw = BitsFloat(GetU32(&bytes[8])), ih = BitsFloat(GetU32(&bytes[12]));
  const std::uint32_t w = GetU32(&bytes[16]), h = GetU32(&bytes[20]);
  // Written as a negated "all good" test so that NaN, which fails every comparison, is refused
  // too.
  if (!(iw > 0 && ih > 0 && iw < 1e6f && ih < 1e6f)) return fail("no usable intrinsic size");
  // The cap also bounds the allocation below: 8192 x 8192 pixels of four bytes is 256 MiB at most.
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return fail("an unreasonable size");

  PictureRaster out;
  out.intrinsic = {iw, ih};
  out.pixels = {static_cast<int>(w), static_cast<int>(h),
                std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
  // Straight into the pixels: on a little-endian machine (every one the game
  // runs on) the file's words are already in memory order.
  auto* words = reinterpret_cast<Bytef*>(out.pixels.rgba.data());
  // Capacity going in, bytes written coming out. A stream that ends early but cleanly still
  // returns Z_OK, so the length is compared as well.
  uLongf rawSize = static_cast<uLongf>(out.pixels.Bytes());
  if (uncompress(words, &rawSize, bytes.data() + kHeaderBytes,
                 static_cast<uLong>(bytes.size() - kHeaderBytes)) != Z_OK ||
      rawSize != out.pixels.Bytes())
    return fail("damaged pixels");
  if constexpr (std::endian::native != std::endian::little) {
    // GetU32 reads the word's bytes in file order and the result is stored back in this machine's
    // order.
    for (std::uint32_t& word : out.pixels.rgba)
      word = GetU32(reinterpret_cast<std::uint8_t*>(&word));
  }
  return out;
}

std::filesystem::path RasterFileOf(const std::filesystem::path& svg) {
  std::filesystem::path file = svg;
  file += ".zvpx";
  return file;
}

}  // namespace zv
