// Rasterises every SVG under the assets folder ahead of time, for the web
// build, whose browser has no SVG renderer the game can call synchronously:
//   web_pictures ASSETS OUT SCALE
// writes OUT/<path of the SVG under ASSETS>.zvpx for each, at SCALE times its
// intrinsic size in canvas units (at least one pixel a side). Up to date
// rasters are kept, and OUT/web_pictures.stamp is touched when any is made.
// Exits 1 when any picture could not be made.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "engine/render/picture_raster.hpp"
#include "engine/render/svg_raster.hpp"

namespace fs = std::filesystem;

namespace {

bool UpToDate(const fs::path& svg, const fs::path& out) {
  std::error_code ec;
  const auto made = fs::last_write_time(out, ec);
  return !ec && made >= fs::last_write_time(svg, ec) && !ec;
}

bool Make(const fs::path& svg, const fs::path& out, double scale) {
  const auto size = zv::IntrinsicSize(svg);
  if (!size) return false;
  const int w = std::max(1, static_cast<int>(std::lround(size->width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(size->height * scale)));
  auto pixels = zv::RasteriseSvg(svg, w, h);
  if (!pixels) return false;
  const auto bytes = zv::EncodePictureRaster({*size, std::move(*pixels)});
  if (!bytes) return false;
  std::error_code ec;
  fs::create_directories(out.parent_path(), ec);
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes->data()),
             static_cast<std::streamsize>(bytes->size()));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  double scale = 0;
  if (argc == 4) {
    const std::string_view text = argv[3];
    std::from_chars(text.data(), text.data() + text.size(), scale);
  }
  if (argc != 4 || !(scale > 0 && scale <= 4)) {
    std::cerr << "usage: web_pictures ASSETS OUT SCALE (0 < SCALE <= 4)\n";
    return 2;
  }
  const fs::path assets = argv[1], outDir = argv[2];
  int made = 0, kept = 0, failed = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(assets, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    const fs::path out = zv::RasterFileOf(outDir / fs::relative(it->path(), assets));
    if (UpToDate(it->path(), out)) {
      ++kept;
    } else if (Make(it->path(), out, scale)) {
      ++made;
    } else {
      std::cerr << "web_pictures: cannot rasterise " << it->path().string() << "\n";
      ++failed;
    }
  }
  if (ec) {
    std::cerr << "web_pictures: cannot list " << assets.string() << ": " << ec.message() << "\n";
    return 1;
  }
  // The web link depends on this file, so that new rasters make a new data package.
  if (made > 0 || !fs::exists(outDir / "web_pictures.stamp")) {
    std::ofstream(outDir / "web_pictures.stamp") << made << " made\n";
  }
  std::cout << "web_pictures: " << made << " made, " << kept << " up to date, " << failed
            << " failed\n";
  return failed == 0 ? 0 : 1;
}
