// Rasterises one SVG into a PNG of a given size with the game's own
// rasteriser: the web app's icons are made from web/icon.svg this way.
#include <charconv>
#include <iostream>
#include <string_view>

#include "engine/render/png_file.hpp"
#include "engine/render/svg_raster.hpp"

namespace {

int Side(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || Side(argv[3]) <= 0 || Side(argv[4]) <= 0) {
    std::cerr << "usage: svg_png IN.svg OUT.png WIDTH HEIGHT\n";
    return 2;
  }
  const auto pixels = zv::RasteriseSvg(argv[1], Side(argv[3]), Side(argv[4]));
  return pixels && zv::WritePng(*pixels, argv[2]) ? 0 : 1;
}
