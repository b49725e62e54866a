#pragma once

#include <filesystem>
#include <string>

namespace zv {

// Hands a checked web address to the platform's browser; the caller has logged it.
void LaunchWebAddress(const std::string& url);

// Hands a checked file of ours to the platform's viewer for its kind.
void LaunchFile(const std::filesystem::path& file);

}  // namespace zv
