#pragma once

#include <filesystem>

#include "tools/sfxgen/synth.hpp"

namespace zv::sfx {

// Writes 16-bit PCM mono. Samples beyond [-1, 1] are clamped; returns false
// when the file cannot be written.
bool WriteWav16(const std::filesystem::path& path, const Samples& samples, int rate);

}  // namespace zv::sfx
