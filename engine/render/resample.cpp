#include "engine/render/resample.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace zv {
namespace {

// Premultiplied channels as floats: alpha, red, green, blue.
using Texel = std::array<float, 4>;

struct Tap {
  int first = 0;
  std::vector<float> weights;
};

// For each output index along one axis, the source indices it reads and their
// weights, which sum to 1.
std::vector<Tap> Taps(int from, int to) {
  const double scale = static_cast<double>(from) / to;
  const double radius = std::max(1.0, scale);
  std::vector<Tap> taps(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i) {
    const double centre = (i + 0.5) * scale - 0.5;
    const int lo = std::max(0, static_cast<int>(std::floor(centre - radius + 1)));
    const int hi = std::min(from - 1, static_cast<int>(std::ceil(centre + radius - 1)));
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.first = lo;
    double sum = 0;
    for (int s = lo; s <= hi; ++s) {
      const double w = std::max(0.0, 1.0 - std::abs(s - centre) / radius);
      tap.weights.push_back(static_cast<float>(w));
      sum += w;
    }
    if (sum <= 0) {  // the centre beyond the last pixel: take the nearest
      tap.first = std::clamp(static_cast<int>(std::lround(centre)), 0, from - 1);
      tap.weights.assign(1, 1.0f);
      sum = 1;
    }
    for (float& w : tap.weights) w = static_cast<float>(w / sum);
  }
  return taps;
}

Texel Unpack(std::uint32_t p) {
  const float a = static_cast<float>(p >> 24) / 255.0f;
  return {a, static_cast<float>((p >> 16) & 0xff) * a, static_cast<float>((p >> 8) & 0xff) * a,
          static_cast<float>(p & 0xff) * a};
}

// Rounds a value already known to be at least 0 to the nearest whole number
// of at most 255; std::lround is a library call on some targets (the web
// build), and it ran once per channel of every pixel.
std::uint32_t Channel(float c) {
  return static_cast<std::uint32_t>(std::min(c, 255.0f) + 0.5f);
}

std::uint32_t Pack(const Texel& t) {
  const float a = std::clamp(t[0], 0.0f, 1.0f);
  if (a <= 0) return 0;
  const float unpremultiply = 1.0f / a;
  return Channel(a * 255.0f) << 24 | Channel(std::max(0.0f, t[1] * unpremultiply)) << 16 |
         Channel(std::max(0.0f, t[2] * unpremultiply)) << 8 |
         Channel(std::max(0.0f, t[3] * unpremultiply));
}

// A size this close to the source's differs by at most a pixel in 256: the
// nearest source pixel is then indistinguishable from a blend, keeps edges
// crisp, and costs a copy. A phone whose screen is a pixel wider than the
// layout asks this of every picture.
bool NearlySame(int from, int to) {
  return std::abs(from - to) * 256 <= from;
}

Pixels Nearest(const Pixels& source, int width, int height) {
  Pixels out{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  std::vector<int> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x)
    columns[static_cast<std::size_t>(x)] =
        std::min(source.width - 1, static_cast<int>((x + 0.5) * source.width / width));
  for (int y = 0; y < height; ++y) {
    const int sy =
        std::min(source.height - 1, static_cast<int>((y + 0.5) * source.height / height));
    const std::uint32_t* from = &source.rgba[static_cast<std::size_t>(sy) * source.width];
    std::uint32_t* to = &out.rgba[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) to[x] = from[columns[static_cast<std::size_t>(x)]];
  }
  return out;
}

}  // namespace

Pixels Resample(const Pixels& source, int width, int height) {
  if (source.width == width && source.height == height) return source;
  if (NearlySame(source.width, width) && NearlySame(source.height, height))
    return Nearest(source, width, height);
  const std::vector<Tap> across = Taps(source.width, width);
  const std::vector<Tap> down = Taps(source.height, height);

  // Rows first, into premultiplied floats, each source row unpacked once; then
  // columns, a whole output row at a time so that memory is read in order.
  // Every element is written before it is read: no zeroing.
  const std::unique_ptr<Texel[]> rows(new Texel[static_cast<std::size_t>(width) * source.height]);
  std::vector<Texel> line(static_cast<std::size_t>(source.width));
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x)
      line[static_cast<std::size_t>(x)] = Unpack(source.At(x, y));
    Texel* row = &rows[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      const Tap& tap = across[static_cast<std::size_t>(x)];
      Texel sum{};
      for (std::size_t k = 0; k < tap.weights.size(); ++k) {
        const Texel& t = line[static_cast<std::size_t>(tap.first) + k];
        for (int c = 0; c < 4; ++c) sum[c] += t[c] * tap.weights[k];
      }
      row[x] = sum;
    }
  }
  Pixels out{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  std::vector<Texel> sum(static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    const Tap& tap = down[static_cast<std::size_t>(y)];
    std::fill(sum.begin(), sum.end(), Texel{});
    for (std::size_t k = 0; k < tap.weights.size(); ++k) {
      const float w = tap.weights[k];
      const Texel* row = &rows[static_cast<std::size_t>(tap.first + static_cast<int>(k)) * width];
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c) sum[static_cast<std::size_t>(x)][c] += row[x][c] * w;
    }
    for (int x = 0; x < width; ++x)
      out.rgba[static_cast<std::size_t>(y) * width + x] = Pack(sum[static_cast<std::size_t>(x)]);
  }
  return out;
}

}  // namespace zv
