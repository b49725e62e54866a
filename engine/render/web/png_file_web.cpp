#include <spdlog/spdlog.h>

#include <fstream>

#include "engine/render/png_file.hpp"
#include "engine/render/web/png_encode.hpp"

namespace zv {

// The page reads no PNG files: only desktop tools compare pictures, so ReadPng
// has no web build.
bool WritePng(const Pixels& pixels, const std::filesystem::path& file) {
  const auto bytes = EncodePng(pixels, true);
  if (!bytes) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes->data()),
            static_cast<std::streamsize>(bytes->size()));
  if (!out) {
    spdlog::warn("png: cannot write {}", file.string());
    return false;
  }
  return true;
}

}  // namespace zv
