#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/pixels.hpp"

namespace zv {

// Writes straight-alpha pixels as a PNG; false (with a warning) when it cannot.
bool WritePng(const Pixels& pixels, const std::filesystem::path& file);

// Reads a PNG back as straight-alpha pixels; nullopt (with a warning) when the
// file is missing or not a PNG.
std::optional<Pixels> ReadPng(const std::filesystem::path& file);

}  // namespace zv
