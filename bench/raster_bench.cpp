/*
 * Times the drawing of pictures and text with no engine running. The picture benchmarks rasterise
 * an SVG file from the test assets on every pass, except for one that asks a warmed PictureCache
 * instead. The text ones reuse a single TextRaster, so its construction stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include "engine/render/picture_cache.hpp"
#include "engine/render/svg_raster.hpp"
#include "engine/render/text_raster.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// A door at half the canvas size: the largest picture a level panel draws.
void BM_RasteriseDoor(benchmark::State& state) {
  const auto file = test::assetsDir() / "pictures" / "door.svg";
  for (auto _ : state) benchmark::DoNotOptimize(RasteriseSvg(file, 540, 960));
}
BENCHMARK(BM_RasteriseDoor)->Unit(benchmark::kMillisecond);

// At 1080 by 1920 this fills 2073600 pixels, four times the 518400 of the door benchmark.
void BM_RasteriseRoomWall(benchmark::State& state) {
  const auto file = test::assetsDir() / "pictures" / "room_wall.svg";
  for (auto _ : state) benchmark::DoNotOptimize(RasteriseSvg(file, 1080, 1920));
}
BENCHMARK(BM_RasteriseRoomWall)->Unit(benchmark::kMillisecond);

// What a frame pays for a picture it has drawn before.
void BM_PictureCacheHit(benchmark::State& state) {
  PictureCache cache(PictureRoots(test::assetsDir()), 64 << 20);
  // The first request is made outside the loop, with the same name and size as the timed ones, so
  // the first drawing is not measured.
  cache.Get("door", 540, 960);
  for (auto _ : state) benchmark::DoNotOptimize(cache.Get("door", 540, 960));
}
BENCHMARK(BM_PictureCacheHit);

void BM_TextLabel(benchmark::State& state) {
  TextRaster raster;
  const TextStyle style{
      .size = 60, .bold = true, .align = HAlign::kCentre, .valign = VAlign::kMiddle};
  for (auto _ : state) benchmark::DoNotOptimize(raster.Render("Nächste Tür", style, 480, 152));
}
BENCHMARK(BM_TextLabel)->Unit(benchmark::kMicrosecond);

void BM_TextBestFitParagraph(benchmark::State& state) {
  TextRaster raster;
  // This style gives a range of 24 to 80 in place of a fixed size.
  const TextStyle style{.align = HAlign::kCentre, .best_fit = true, .min_size = 24, .max_size = 80};
  const char* hint =
      "Regarde bien les tableaux : chacun cache un chiffre, et leur ordre de gauche à droite "
      "donne le code de la porte.";
  for (auto _ : state) benchmark::DoNotOptimize(raster.Render(hint, style, 800, 400));
}
BENCHMARK(BM_TextBestFitParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
