// Frames for tests, read back from PNG. With one file: its size and how many
// distinct colours it has (a black or blank frame has one or two). With two of
// one size: how far apart they are, channel by channel (alpha included): the
// largest and the mean difference, where the largest is, and the share of
// pixels whose every channel is within a tolerance. Frames of one scene from
// two back ends differ by rounding and filtering, not by shapes, so the mean
// and the share decide.
//
//   png_compare A.png [B.png [MAX_MEAN [TOLERANCE [MIN_SHARE]]]]   (2, 8, 0.99)
//
// Exit status 0 when the limits are met (always with one file), 1 when not,
// 2 when a file cannot be read or the sizes differ.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "engine/render/png_file.hpp"

namespace {

double Arg(int argc, char** argv, int i, double fallback) {
  return argc > i ? std::strtod(argv[i], nullptr) : fallback;
}

void Describe(const char* name, const zv::Pixels& p) {
  const std::unordered_set<std::uint32_t> colours(p.rgba.begin(), p.rgba.end());
  std::printf("%s: %dx%d, %zu colours\n", name, p.width, p.height, colours.size());
}

int Compare(const zv::Pixels& a, const zv::Pixels& b, double maxMean, int tolerance,
            double minShare) {
  std::uint64_t sum = 0, within = 0;
  int largest = 0;
  std::size_t largestAt = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) {
    int pixelMax = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const int d = std::abs(static_cast<int>((a.rgba[i] >> shift) & 0xff) -
                             static_cast<int>((b.rgba[i] >> shift) & 0xff));
      sum += static_cast<std::uint64_t>(d);
      pixelMax = std::max(pixelMax, d);
    }
    if (pixelMax <= tolerance) ++within;
    if (pixelMax > largest) {
      largest = pixelMax;
      largestAt = i;
    }
  }
  const auto count = static_cast<double>(a.rgba.size());
  const double mean = static_cast<double>(sum) / (4.0 * count);
  const double share = static_cast<double>(within) / count;
  const auto width = static_cast<std::size_t>(a.width);
  std::printf(
      "max channel difference %d (at %zu,%zu), mean %.4f (limit %.4g), %.4f%% of pixels "
      "within %d (limit %.4g%%)\n",
      largest, largestAt % width, largestAt / width, mean, maxMean, 100.0 * share, tolerance,
      100.0 * minShare);
  return mean <= maxMean && share >= minShare ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 6) {
    std::fprintf(stderr, "usage: %s A.png [B.png [MAX_MEAN [TOLERANCE [MIN_SHARE]]]]\n", argv[0]);
    return 2;
  }
  const auto a = zv::ReadPng(argv[1]);
  if (!a) return 2;
  Describe(argv[1], *a);
  if (argc == 2) return 0;
  const auto b = zv::ReadPng(argv[2]);
  if (!b) return 2;
  Describe(argv[2], *b);
  if (a->width != b->width || a->height != b->height) {
    std::printf("the sizes differ\n");
    return 2;
  }
  return Compare(*a, *b, Arg(argc, argv, 3, 2.0), static_cast<int>(Arg(argc, argv, 4, 8.0)),
                 Arg(argc, argv, 5, 0.99));
}
